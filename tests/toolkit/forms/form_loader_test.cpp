// What the layout reader refuses: anything a description may hold that it
// does not understand is an error naming its line, never silently left out.
// What it reads right, the forms and the main window show in their own tests.
#include "toolkit/forms/form_loader.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "table.h"
#include "test_forms.h"
#include "toolkit/controls/label.h"

namespace {

using table::PrintTo;

// A description whose form holds `content` from its fourth line on.
QByteArray Description(const char* content) {
  return QByteArray(
             "<ui version=\"4.0\">\n"
             "<class>TBareForm</class>\n"
             "<widget class=\"TForm\" name=\"Form\">\n") +
         content + "\n</widget>\n</ui>\n";
}

std::string LoadError(const QByteArray& description) {
  QBuffer buffer;
  buffer.setData(description);
  buffer.open(QIODevice::ReadOnly);
  TBareForm form;
  try {
    LoadLayout(form, buffer);
  } catch (const Exception& error) {
    return error.Message();
  }
  return "loaded";
}

struct Refused {
  const char* tag;
  QByteArray description;
  std::string error;
};

class LayoutRefused : public testing::TestWithParam<Refused> {};

TEST_P(LayoutRefused, WithTheLineAndWhat) {
  EXPECT_EQ(LoadError(GetParam().description), GetParam().error);
}

const Refused kRefused[] = {
    {"not_a_layout", "<form/>",
     "Layout description, line 1: the description does not begin with <ui>"},
    {"not_xml", "<ui><widget class=\"TForm\">",
     "Layout description, line 1: Premature end of document."},
    {"no_form", "<ui version=\"4.0\"><class>TBareForm</class></ui>",
     "Layout description, line 1: the description holds no form"},
    {"form_of_another_class", "<ui><widget class=\"QDialog\" name=\"Form\"/></ui>",
     "Layout description, line 1: the form is a QDialog, not a TForm"},
    {"unknown_control", Description("<widget class=\"QSpinBox\" name=\"SpinBox1\"/>"),
     "Layout description, line 4: there is no control of the class QSpinBox"},
    {"layout", Description("<layout class=\"QVBoxLayout\" name=\"layout\"/>"),
     "Layout description, line 4: <layout> is not something Form can hold"},
    {"unknown_value_type", Description("<property name=\"date\"><date/></property>"),
     "Layout description, line 4: a property of the unknown type <date>"},
    {"property_the_control_lacks",
     Description("<widget class=\"TButton\" name=\"Button1\">\n"
                 "<property name=\"Bogus\"><number>1</number></property>\n</widget>"),
     "Layout description, line 5: Button1 has no property Bogus that takes a int"},
    {"value_of_the_wrong_type",
     Description("<widget class=\"TLabel\" name=\"Label1\">\n"
                 "<property name=\"FontHeight\" stdset=\"0\"><rect/></property>\n</widget>"),
     "Layout description, line 5: Label1 has no property FontHeight that takes a QRect"},
    {"number_that_is_not_one",
     Description("<property name=\"Left\"><number>12a</number></property>"),
     "Layout description, line 4: <number> holds \"12a\", not a whole number"},
    {"unknown_part_of_a_font",
     Description("<property name=\"font\"><font><weight>75</weight></font></property>"),
     "Layout description, line 4: a <font> has no <weight>"},
    {"picture_that_is_not_there",
     Description("<widget class=\"TImage\" name=\"Image1\">\n"
                 "<property name=\"pixmap\"><pixmap>:/forms/none.png</pixmap></property>\n"
                 "</widget>"),
     "Layout description, line 5: the picture :/forms/none.png cannot be read: Unable to read "
     "image data"},
    {"tab_stop_of_no_control",
     "<ui>\n<widget class=\"TForm\" name=\"Form\"/>\n<tabstops>\n<tabstop>Edit9</tabstop>\n"
     "</tabstops>\n</ui>",
     "Layout description, line 4: there is no Edit9"},
    {"connection",
     "<ui>\n<widget class=\"TForm\" name=\"Form\"/>\n<connections>\n<connection/>\n"
     "</connections>\n</ui>",
     "Layout description, line 4: the form's clicks are bound by OnClick, not by <connection>s"},
    {"control_in_a_control",
     Description("<widget class=\"TButton\" name=\"Button1\">\n"
                 "<widget class=\"TLabel\" name=\"Label1\"/>\n</widget>"),
     "Layout description, line 5: Button1 cannot hold controls"},
    {"two_controls_of_one_name",
     Description(
         "<widget class=\"TEdit\" name=\"Edit1\"/>\n<widget class=\"TEdit\" name=\"Edit1\"/>"),
     "Layout description, line 5: a control needs a name of its own, not \"Edit1\""},
    {"property_after_a_control",
     Description("<widget class=\"TEdit\" name=\"Edit1\"/>\n"
                 "<property name=\"Left\" stdset=\"0\"><number>1</number></property>"),
     "Layout description, line 5: the properties of Form come before its controls"},
    {"misspelt_property_of_the_toolkit",
     Description("<widget class=\"TLabel\" name=\"Label1\">\n"
                 "<property name=\"Captoin\" stdset=\"0\"><string>a</string></property>\n"
                 "</widget>"),
     "Layout description, line 5: Label1 has no property Captoin that takes a QString"},
    {"colour_channel_past_255",
     Description("<property name=\"Color\" stdset=\"0\"><color><red>256</red></color></property>"),
     "Layout description, line 4: 256 is no colour channel"},
    {"more_after_the_end",
     QByteArray("<ui>\n<widget class=\"TForm\" name=\"Form\"/>\n</ui>\n<ui/>"),
     "Layout description, line 4: Extra content at end of document."},
};

INSTANTIATE_TEST_SUITE_P(Descriptions, LayoutRefused, testing::ValuesIn(kRefused),
                         testing::PrintToStringParamName());

// A label names its buddy before the buddy is made.
TEST(LoadLayout, GivesALabelItsBuddyOnceEveryControlIsMade) {
  QBuffer buffer;
  buffer.setData(
      Description("<widget class=\"TLabel\" name=\"Label1\">\n"
                  "<property name=\"buddy\"><cstring>Edit1</cstring></property>\n"
                  "</widget>\n"
                  "<widget class=\"TEdit\" name=\"Edit1\"/>"));
  buffer.open(QIODevice::ReadOnly);
  TBareForm form;
  LoadLayout(form, buffer);
  const auto* label = form.findChild<TLabel*>("Label1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->buddy(), form.findChild<QWidget*>("Edit1"));
}

}  // namespace
