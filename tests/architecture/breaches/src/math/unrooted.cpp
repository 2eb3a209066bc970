// Breach: an include not rooted at src/.
#include "sum_product.h"
