/*
 * Gives the shared fill-pattern bytes their one definition, zero at start.
 */
#include "pictures/pattern_buffer.h"

FillPatternType patternBuffer;
