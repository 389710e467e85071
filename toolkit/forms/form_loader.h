#pragma once

class QIODevice;
class TForm;

// Reads a layout description into an existing form: the root of the
// description is the form itself, its widgets become the toolkit's controls.
// Throws Exception when the description cannot be read.
void LoadLayout(TForm& form, QIODevice& description);
