"""What the sheets show: a name, the level to start in, and the playtest script that leads to the moment."""

# Stands for the tap on the right answer of the parents' gate.
GATE = "<gate>"

SETTINGS = f"wait 3; tap ButSetting; wait 2; {GATE}; wait 5"
CATALOGUE = "wait 3; tap ButCategory; wait 3"
LATHER = "; ".join(f"move 560,{y} 0.8; move 720,{y} 0.8" for y in (170, 200, 230, 190))

LEVELS = [
    ("menu", "Menu", "wait 5"),
    ("hub", "Start", "wait 3; tap Tummy; wait 0.7"),
    ("games", "GameSelect", "wait 3"),
    ("kitchen", "Kitchen", "wait 5"),
    ("bathroom", "Bathroom", f"wait 3; down Sponge; {LATHER}; move 820,260 0.4"),
    ("gameroom", "Gameroom", "wait 3; drag Drum 640,450 0.5; wait 2"),
    ("bedroom", "Bedroom", "wait 3; drag Coverlet 503,380 0.6; wait 2; tap Musicbox; wait 4"),
    ("animals", "Game_Animals", "wait 3; tap Lion; tap Elephant; wait 0.6"),
    ("balloons", "Game_Balloons", "wait 20; tap Balloon; wait 2.5"),
    ("cats", "Game_Cats", "wait 8.5"),
    ("memory", "Game_Memory", "wait 5; tap 538,285; wait 0.6; tap 742,489; wait 0.5"),
    ("colours", "Game_SortByColor", "wait 4; down ToyLeft; move 500,460 0.5"),
    ("sizes", "Game_SortBySize", "wait 5"),
    ("unicorn", "Game_Unicorn", "wait 3.4"),
    ("space", "Game_Space", "wait 21.3"),
    ("runner", "Game_Runner", "wait 8; tap 640,360; wait 0.4"),
    ("jump", "Game_Jump", "wait 3; " + "tap 800,300; wait 0.9; tap 480,300; wait 0.9; " * 3 + "tap 800,300; wait 0.9"),
    ("result", "Game_Runner", "wait 100"),
]

KIT = [
    ("gate", "Menu", "wait 3; tap ButSetting; wait 2"),
    ("settings", "Menu", f"{SETTINGS}; tap TabMain; wait 2"),
    ("languages", "Menu", f"{SETTINGS}; tap TabMain; wait 2; tap ButChooseLanguage; wait 3"),
    ("account", "Menu", SETTINGS),
    ("legal", "Menu", f"{SETTINGS}; tap TabLegal; wait 2"),
    ("terms", "Menu", f"{SETTINGS}; tap TabLegal; wait 2; tap ButTerms; wait 3"),
    ("catalogue", "Menu", CATALOGUE),
    ("detail", "Menu", f"{CATALOGUE}; tap 400,400; wait 4"),
    ("my_games", "Menu", "wait 3; tap ButMyGames; wait 3"),
    ("offer", "Menu", "wait 3; tap ButSpecialOffer; wait 2.5"),
    ("interstitial", "Kitchen", "wait 3; tap BtnBack; wait 4"),
    ("quit", "Menu", "wait 3; tap BtnBack; wait 3"),
]

SHEETS = {"levels": LEVELS, "kit": KIT}
