"""One module for each family of sounds; `catalog` finds them all."""
