/*
 * Gives each thread its own fill-pattern buffer, zeroed until first filled.
 */
#include "pictures/pattern_buffer.h"

thread_local FillPatternType patternBuffer;
