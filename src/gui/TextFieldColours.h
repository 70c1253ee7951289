#pragma once
// The career-creation name fields are drawn red while the player types into them, white otherwise.
// Called first by every drain of the GUI events.
void UpdateTextFieldColours();
