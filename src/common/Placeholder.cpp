#include "common/Basics.h"
