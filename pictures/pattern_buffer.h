// The fill-pattern buffer the scene and the dog share. Each use reads the
// current user pattern into it and hands it straight back with a new fill
// colour: the pattern stays the solid one graphics starts with.
#pragma once

#include "platform/graph.h"

extern thread_local FillPatternType patternBuffer;
