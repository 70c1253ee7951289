#pragma once
// Drawing helpers shared by the toolkit and the game: outlines, circles and the nested clipping viewport.

void qordraw_Init();
void qor_DrawLineRect(float x, float y, float w, float h);
void qor_DrawCircle(float x, float y, float r, int fill);
// Narrows the viewport to the rectangle clamped into the current one (only the far edges are cut).
void qor_SetViewport(int x, int y, int w, int h);
// Sets the clear colour and remembers it, so the drawing-state stack can restore it.
void qor_SetClsColour(int r, int g, int b);
