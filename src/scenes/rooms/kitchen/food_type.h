// The things to eat and drink in the kitchen.
#pragma once

namespace kibu {

enum class FOOD_TYPE { apple, cake, milk, porridge };

}  // namespace kibu
