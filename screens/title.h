// The title and instructions screen with the dog and the tune.
#pragma once

// Draws the title, the instructions and the dog, plays the tune and waits for
// Enter. The picture stays on the screen after it returns.
void ShowTitle();

// The picture alone: the seven texts and the dog, on a cleared screen.
void DrawTitlePicture();
