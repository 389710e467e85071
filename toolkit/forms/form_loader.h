#pragma once

class QIODevice;
class QString;
class TForm;

// The property that names the handler of a control's click, which the form
// binds by that name; the one property a control may hold without having it.
inline constexpr char kOnClickProperty[] = "OnClick";

// Reads the layout description `description`, a Qt Designer file stored as
// the resource `resource`, into an existing form with Qt's own loader: the
// description's root widget is the form itself, the toolkit's classes become
// its controls, and whatever else Designer writes means what it means to Qt.
// A picture the description names by a relative path is looked for beside it
// among the program's resources, never in the working folder.
//
// Throws Exception for a description Qt cannot read, or any warning Qt's
// loader gives while it reads it (a part it would leave out: a misspelt
// property with an enum or set value, a widget or layout class it does not
// know), naming the resource and what Qt said; and for a property that a
// control does not have (Qt's loader would keep a misspelt one as a dynamic
// property and go on), naming the control and the property.
void LoadLayout(TForm& form, QIODevice& description, const QString& resource);
