// The host's ruler: scale bands round a picture on the screen, ticked in the caller's model
// units through four transforms between model and screen coordinates. One ruler for the
// process; Draw_Lineal draws it with the settings last made. Every call is logged.
#ifndef ZW_LINEAL_H
#define ZW_LINEAL_H

// Sides that carry a band: bit 1 top, 2 right, 4 bottom, 8 left (15 all four).
void Set_Lineal_Type(int sides);
// Band colour, tick colour and tick length in pixels.
void Set_Lineal_Color(int band, int ticks, int tick_length);
// Band width in pixels and the outer rectangle of the ruler (any corner order).
void Set_Lineal_Viewport(int width, int x1, int y1, int x2, int y2);
// Model y to screen x, model z to screen y, and back.
void Set_Lineal_Transform(int (*model_to_x)(double), int (*model_to_y)(double),
                          double (*x_to_model)(int), double (*y_to_model)(int));
// Fills the bands inside the rectangle and ticks them at model steps of 1, 2 or 5 times a power
// of ten, at least 10 pixels apart. Nothing without a rectangle or transforms.
void Draw_Lineal(void);

#endif
