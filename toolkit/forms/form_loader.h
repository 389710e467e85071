#pragma once

class QIODevice;
class TForm;

// The property that names the handler of a control's click, which the form
// binds by that name; the one property a control may hold without having it.
inline constexpr char kOnClickProperty[] = "OnClick";

// Reads a layout description, a Qt Designer file, into an existing form: the
// root widget of the description is the form itself, its widgets become the
// toolkit's controls. Properties are set in the order Qt's own loader sets
// them: each widget's before its children are made, then the tab order, then
// the labels' buddies. Throws Exception, naming the line, for a description
// that cannot be read or holds anything else: another kind of control, a
// layout, an action, a connection, a property the control does not have.
void LoadLayout(TForm& form, QIODevice& description);
