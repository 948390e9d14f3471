#pragma once

class EditBox;

// The actions of the small labels above the boxes. Each write to a box is an ordinary change
// of its text, so the box's text-changed rule follows at once.
void clearBox(EditBox* box);
// The clipboard's plain text replaces the whole content; no text on the clipboard empties the box.
void pasteIntoBox(EditBox* box);
// The box's whole text replaces the clipboard's content.
void copyBox(EditBox* box);
