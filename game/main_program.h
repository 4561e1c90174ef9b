// The game's main program: intro, title, the turn loop and the end screens.
#pragma once

void MainProgram();
