/*
 * Gives empty bodies to four group functions, which draw nothing.
 */
#include "Groups.h"
namespace art {
void drawShop(Output&) {}
void drawFlags(Output&) {}
void drawCards(Output&) {}
void drawSkin(Output&) {}
}
