#include "LogModel.h"
