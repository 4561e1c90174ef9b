// The three screens that close a game. Each clears the screen, shows one
// line of text and waits for Enter.
#pragma once

// The figure has left the field.
void ShowFallen();
// All four torches are lit.
void ShowHappy();
// The dog has caught the figure.
void ShowEaten();
