// Layouts as Qt Designer writes them: each ordinary edit of a control loads
// and shows, and what Qt's loader would silently accept but a contributor
// cannot have meant is refused, naming the control and the property.
#include "toolkit/forms/form_loader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QScopeGuard>

#include "qt_printers.h"
#include "table.h"
#include "test_forms.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"

using namespace Qt::StringLiterals;

namespace {

using table::PrintTo;

// The resource a description is read as: pictures named by a relative path
// are looked for beside it.
const QString kResource = u":/forms/TBAREFORM"_s;

// A description, as Designer lays one out, whose form holds `content`, and
// after the form `after` (tab stops, Designer's own data).
QByteArray Description(const char* content, const char* after = "") {
  // The explicit QByteArray makes + join bytes, as two plain literals could not be added. The head
  // stops inside the open form widget, so `content` can hold more properties of the form itself as
  // well as its controls, while `after` lands beside that widget, still inside <ui>.
  return QByteArray(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<ui version=\"4.0\">\n"
             " <class>TBareForm</class>\n"
             " <widget class=\"TForm\" name=\"Form\">\n"
             "  <property name=\"geometry\">\n"
             "   <rect>\n"
             "    <x>0</x>\n"
             "    <y>0</y>\n"
             "    <width>200</width>\n"
             "    <height>100</height>\n"
             "   </rect>\n"
             "  </property>\n") +
         content + "\n </widget>\n" + after + "\n <resources/>\n <connections/>\n</ui>\n";
}

// Reads `description` into `form`; the error's message if it is refused.
std::string Load(TBareForm& form, const QByteArray& description) {
  // The buffer takes its bytes before it is opened, as setData does nothing on an open QBuffer,
  // and it is read only within this call.
  QBuffer buffer;
  buffer.setData(description);
  buffer.open(QIODevice::ReadOnly);
  try {
    // The resource name serves twice: relative picture paths are resolved against it, and the
    // refusals that repeat Qt's words carry it in their text.
    LoadLayout(form, buffer, kResource);
  } catch (const Exception& error) {
    // Only Exception is turned into text. Anything else thrown goes on to GoogleTest, which fails
    // the test, so a refusal of the wrong type cannot pass for an expected one.
    return error.Message();
  }
  return "loaded";
}

// Finds a control by class and object name at any depth, so one inside a frame is found too. The
// form keeps the control, and the reference is good only while the form lives.
template <class Control>
const Control& Named(const TBareForm& form, const char* name) {
  const auto* control = form.findChild<Control*>(QString::fromLatin1(name));
  // A name that exists but belongs to another class ends here as well, since findChild matches
  // both. It throws because ASSERT_* needs a function returning void; GoogleTest reports the
  // exception as the test's failure.
  if (!control) throw Exception(std::string("the layout made no ") + name);
  return *control;
}

// The controls Tab moves the focus to from `control`, until it is back there.
QStringList TabStopsFrom(const QWidget& control) {
  QStringList stops;
  // Qt's focus chain is a ring through the window's widgets, so the walk starts one past `control`
  // and comes round to it. The bound of 10 limits the names collected, and a layout with more
  // stops than that would have its list cut short.
  for (const QWidget* next = control.nextInFocusChain(); stops.size() < 10;
       next = next->nextInFocusChain()) {
    // A focus policy is a set of bits: StrongFocus includes TabFocus and passes, while a widget
    // with NoFocus or ClickFocus stays in the ring but is left out of the list.
    if (next->focusPolicy() & Qt::TabFocus) stops << next->objectName();
    // Tested after the name is added, so `control` itself, if Tab reaches it, is the last entry.
    if (next == &control) break;
  }
  return stops;
}

// Shorthands for the names the descriptions use most. A row whose description has no such control
// fails by the exception from Named.
const TLabel& Label1(const TBareForm& form) { return Named<TLabel>(form, "Label1"); }
const TButton& Button1(const TBareForm& form) { return Named<TButton>(form, "Button1"); }

// A Designer edit, and what a user or the program then sees.
struct Edit {
  // Made inside the row's braces, so it records the row's own line.
  table::Tag tag;
  // The complete text, already wrapped by Description, not just the edited part.
  QByteArray description;
  // A plain function pointer, so a row's lambda can capture nothing and sees only the loaded form.
  // The EXPECT_* checks in it count against the running test.
  void (*shows)(const TBareForm& form);
};

class DesignerEdit : public testing::TestWithParam<Edit> {};

// Each row gets a form of its own, so nothing a layout sets carries over to the next row.
TEST_P(DesignerEdit, LoadsAndShows) {
  TBareForm form;
  // Comparing text rather than a flag puts the loader's own message in the failure. ASSERT stops
  // here because the checks that follow would look for controls that were not made.
  ASSERT_EQ(Load(form, GetParam().description), "loaded");
  GetParam().shows(form);
}

// A row needs a tag no other row of this table has, made of letters, digits and underscores, since
// it becomes part of the test's name and GoogleTest refuses duplicates. Rows hold bytes and
// functions, not widgets, so no control is made until a test runs.
const Edit kEdits[] = {
    {"label_frame_shape_an_enum",
     Description("  <widget class=\"TLabel\" name=\"Label1\">\n"
                 "   <property name=\"frameShape\">\n"
                 "    <enum>QFrame::Box</enum>\n"
                 "   </property>\n"
                 "  </widget>"),
     [](const TBareForm& form) { EXPECT_EQ(Label1(form).frameShape(), QFrame::Box); }},
    {"label_alignment_a_set",
     Description("  <widget class=\"TLabel\" name=\"Label1\">\n"
                 "   <property name=\"alignment\">\n"
                 "    <set>Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter</set>\n"
                 "   </property>\n"
                 "  </widget>"),
     [](const TBareForm& form) {
       // The set names AlignTrailing too, but Qt gives it the same value as AlignRight, so the two
       // flags expected here are the whole set.
       EXPECT_EQ(Label1(form).alignment(), Qt::AlignRight | Qt::AlignVCenter);
     }},
    {"button_size_policy_and_minimum_size",
     Description("  <widget class=\"TButton\" name=\"Button1\">\n"
                 "   <property name=\"sizePolicy\">\n"
                 "    <sizepolicy hsizetype=\"Expanding\" vsizetype=\"Fixed\">\n"
                 "     <horstretch>0</horstretch>\n"
                 "     <verstretch>0</verstretch>\n"
                 "    </sizepolicy>\n"
                 "   </property>\n"
                 "   <property name=\"minimumSize\">\n"
                 "    <size>\n"
                 "     <width>100</width>\n"
                 "     <height>30</height>\n"
                 "    </size>\n"
                 "   </property>\n"
                 "  </widget>"),
     [](const TBareForm& form) {
       EXPECT_EQ(Button1(form).sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
       EXPECT_EQ(Button1(form).minimumSize(), QSize(100, 30));
     }},
    {"font_kerning_and_style_strategy",
     Description("  <widget class=\"TLabel\" name=\"Label1\">\n"
                 "   <property name=\"font\">\n"
                 "    <font>\n"
                 "     <family>Arial Narrow</family>\n"
                 "     <italic>true</italic>\n"
                 "     <bold>true</bold>\n"
                 "     <kerning>false</kerning>\n"
                 "     <stylestrategy>NoAntialias</stylestrategy>\n"
                 "    </font>\n"
                 "   </property>\n"
                 "  </widget>"),
     [](const TBareForm& form) {
       const QFont font = Label1(form).font();
       // QFont::family gives the family asked for, not the face Qt found for it, so this holds on
       // a machine without Arial Narrow.
       EXPECT_EQ(font.family(), u"Arial Narrow"_s);
       EXPECT_TRUE(font.italic() && font.bold());
       EXPECT_FALSE(font.kerning());
       EXPECT_EQ(font.styleStrategy(), QFont::NoAntialias);
     }},
    {"translatable_text_and_tool_tip",
     Description("  <widget class=\"TButton\" name=\"Button1\">\n"
                 "   <property name=\"toolTip\">\n"
                 "    <string>Vypočíta objem a obsah</string>\n"
                 "   </property>\n"
                 "   <property name=\"text\">\n"
                 "    <string comment=\"the button\">Vypočítaj</string>\n"
                 "   </property>\n"
                 "  </widget>"),
     [](const TBareForm& form) {
       // The description is UTF-8 and the expected text UTF-16, so the accented letters also show
       // that the encoding was read rightly. The string's comment attribute is a note for
       // translators and must not turn up in the text.
       EXPECT_EQ(Button1(form).toolTip(), u"Vypočíta objem a obsah"_s);
       EXPECT_EQ(Button1(form).text(), u"Vypočítaj"_s);
     }},
    {"cursor",
     Description("  <widget class=\"TButton\" name=\"Button1\">\n"
                 "   <property name=\"cursor\">\n"
                 "    <cursorShape>PointingHandCursor</cursorShape>\n"
                 "   </property>\n"
                 "  </widget>"),
     [](const TBareForm& form) {
       EXPECT_EQ(Button1(form).cursor().shape(), Qt::PointingHandCursor);
     }},
    {"form_colour_with_alpha",
     Description("  <property name=\"Color\" stdset=\"0\">\n"
                 "   <color alpha=\"128\">\n"
                 "    <red>187</red>\n"
                 "    <green>221</green>\n"
                 "    <blue>255</blue>\n"
                 "   </color>\n"
                 "  </property>"),
     [](const TBareForm& form) { EXPECT_EQ(form.Color(), QColor(187, 221, 255, 128)); }},
    // Bring to Front on the label that was made first.
    {"z_order",
     Description("  <widget class=\"TLabel\" name=\"Label1\">\n"
                 "   <property name=\"geometry\">\n"
                 "    <rect><x>10</x><y>10</y><width>80</width><height>25</height></rect>\n"
                 "   </property>\n"
                 "   <property name=\"Caption\" stdset=\"0\">\n"
                 "    <string notr=\"true\">on top</string>\n"
                 "   </property>\n"
                 "  </widget>\n"
                 "  <widget class=\"TButton\" name=\"Button1\">\n"
                 "   <property name=\"geometry\">\n"
                 "    <rect><x>10</x><y>10</y><width>80</width><height>25</height></rect>\n"
                 "   </property>\n"
                 "  </widget>\n"
                 "  <zorder>Button1</zorder>\n"
                 "  <zorder>Label1</zorder>"),
     [](const TBareForm& form) { EXPECT_EQ(form.childAt(12, 12), &Label1(form)); }},
    {"designer_grid_settings",
     Description("  <widget class=\"TButton\" name=\"Button1\"/>",
                 " <designerdata>\n"
                 "  <property name=\"gridDeltaX\">\n"
                 "   <number>4</number>\n"
                 "  </property>\n"
                 "  <property name=\"gridVisible\">\n"
                 "   <bool>false</bool>\n"
                 "  </property>\n"
                 " </designerdata>"),
     [](const TBareForm& form) { EXPECT_EQ(Button1(form).objectName(), u"Button1"_s); }},
    {"tab_order_other_than_the_controls_order",
     Description("  <widget class=\"TEdit\" name=\"Edit1\"/>\n"
                 "  <widget class=\"TEdit\" name=\"Edit2\"/>\n"
                 "  <widget class=\"TButton\" name=\"Button1\"/>",
                 " <tabstops>\n"
                 "  <tabstop>Button1</tabstop>\n"
                 "  <tabstop>Edit2</tabstop>\n"
                 "  <tabstop>Edit1</tabstop>\n"
                 " </tabstops>"),
     [](const TBareForm& form) {
       // The walk starts after Button1 and ends on it, so the tab stops Button1, Edit2, Edit1 read
       // as Edit2, Edit1, Button1. Had the list been ignored, the order the controls are made in
       // would give Edit1, Edit2, Button1.
       EXPECT_EQ(TabStopsFrom(Button1(form)), QStringList({u"Edit2"_s, u"Edit1"_s, u"Button1"_s}));
     }},
    {"label_buddy",
     Description("  <widget class=\"TLabel\" name=\"Label1\">\n"
                 "   <property name=\"buddy\">\n"
                 "    <cstring>Edit1</cstring>\n"
                 "   </property>\n"
                 "  </widget>\n"
                 "  <widget class=\"TEdit\" name=\"Edit1\"/>"),
     [](const TBareForm& form) { EXPECT_EQ(Label1(form).buddy(), &Named<TEdit>(form, "Edit1")); }},
    // As Designer writes a picture chosen from a file beside the layout.
    {"picture_by_a_relative_path",
     Description("  <widget class=\"TImage\" name=\"Image1\">\n"
                 "   <property name=\"pixmap\">\n"
                 "    <pixmap>box.png</pixmap>\n"
                 "   </property>\n"
                 "  </widget>"),
     [](const TBareForm& form) {
       // The path box.png beside the resource :/forms/TBAREFORM is :/forms/box.png. The size
       // proves that the picture was read: a pixmap that finds no file is null and measures 0 by
       // 0.
       EXPECT_EQ(Named<TImage>(form, "Image1").pixmap().size(), QSize(291, 244));
     }},
    // The toolkit's own properties come after Qt's, as Designer writes a
    // promoted control's, and take their place.
    {"caption_and_font_height_over_text_and_point_size",
     Description("  <widget class=\"TLabel\" name=\"Label1\">\n"
                 "   <property name=\"font\">\n"
                 "    <font>\n"
                 "     <pointsize>30</pointsize>\n"
                 "    </font>\n"
                 "   </property>\n"
                 "   <property name=\"text\">\n"
                 "    <string>TextLabel</string>\n"
                 "   </property>\n"
                 "   <property name=\"FontHeight\" stdset=\"0\">\n"
                 "    <number>-19</number>\n"
                 "   </property>\n"
                 "   <property name=\"Caption\" stdset=\"0\">\n"
                 "    <string notr=\"true\">a</string>\n"
                 "   </property>\n"
                 "  </widget>"),
     [](const TBareForm& form) {
       // Caption comes later in the description than text, so its "a" replaces "TextLabel".
       EXPECT_EQ(Label1(form).text(), u"a"_s);
       // FontHeight -19 stands for 19 pixels. Had the 30 points stayed in force, pixelSize would
       // be -1, which is what Qt returns for a font sized in points.
       EXPECT_EQ(Label1(form).font().pixelSize(), 19);
     }},
};

// Cases are named like Layouts/DesignerEdit.LoadsAndShows/cursor, so a single row can be run with
// a filter on its tag.
INSTANTIATE_TEST_SUITE_P(Layouts, DesignerEdit, testing::ValuesIn(kEdits), table::TagName());

struct Refused {
  table::Tag tag;
  QByteArray description;
  // The whole message, compared exactly, not a part to look for.
  std::string error;
};

class LayoutRefused : public testing::TestWithParam<Refused> {};

// A layout that is wrongly accepted fails as well, showing "loaded" where the error was expected.
TEST_P(LayoutRefused, SayingWhy) {
  TBareForm form;
  EXPECT_EQ(Load(form, GetParam().description), GetParam().error);
}

// Two kinds of message are expected. "Layout description: Label1 has no property Captoin" names
// the control and the property, while those with the resource's path repeat Qt's own words, so a
// change in Qt's wording breaks these rows. Misspelt set and enum properties are of the second
// kind, as Qt needs the property's declaration to turn such names into a value. The last row
// bypasses Description: its text is 26 characters long, hence the error at column 26.
const Refused kRefused[] = {
    {"misspelt_property_of_the_toolkit",
     Description("  <widget class=\"TLabel\" name=\"Label1\">\n"
                 "   <property name=\"Captoin\" stdset=\"0\">\n"
                 "    <string>a</string>\n"
                 "   </property>\n"
                 "  </widget>"),
     "Layout description: Label1 has no property Captoin"},
    {"misspelt_property_of_qt",
     Description("  <widget class=\"TButton\" name=\"Button1\">\n"
                 "   <property name=\"toolTop\">\n"
                 "    <string>a</string>\n"
                 "   </property>\n"
                 "  </widget>"),
     "Layout description: Button1 has no property toolTop"},
    {"misspelt_property_of_the_form",
     Description("  <property name=\"Colour\" stdset=\"0\">\n"
                 "   <color><red>1</red><green>2</green><blue>3</blue></color>\n"
                 "  </property>"),
     "Layout description: Form has no property Colour"},
    {"misspelt_property_of_qt_with_a_set_value",
     Description("  <widget class=\"TLabel\" name=\"Label1\">\n"
                 "   <property name=\"alignmnet\">\n"
                 "    <set>Qt::AlignRight</set>\n"
                 "   </property>\n"
                 "  </widget>"),
     "Layout description :/forms/TBAREFORM: Designer: The set-type property alignmnet could not "
     "be read."},
    {"misspelt_property_of_qt_with_an_enum_value",
     Description("  <widget class=\"TLabel\" name=\"Label1\">\n"
                 "   <property name=\"frameShap\">\n"
                 "    <enum>QFrame::Box</enum>\n"
                 "   </property>\n"
                 "  </widget>"),
     "Layout description :/forms/TBAREFORM: Designer: The enumeration-type property frameShap "
     "could not be read."},
    {"misspelt_property_of_a_control_in_a_frame",
     Description("  <widget class=\"QFrame\" name=\"Frame1\">\n"
                 "   <widget class=\"TLabel\" name=\"Label1\">\n"
                 "    <property name=\"Captoin\" stdset=\"0\">\n"
                 "     <string>a</string>\n"
                 "    </property>\n"
                 "   </widget>\n"
                 "  </widget>"),
     "Layout description: Label1 has no property Captoin"},
    {"control_of_no_class_qt_knows", Description("  <widget class=\"TLabl\" name=\"Label1\"/>"),
     "Layout description :/forms/TBAREFORM: QFormBuilder was unable to create a widget of the "
     "class 'TLabl'."},
    {"layout_of_no_class_qt_knows",
     Description("  <layout class=\"QFlowLayout\" name=\"layout1\">\n"
                 "   <item>\n"
                 "    <widget class=\"TLabel\" name=\"Label1\"/>\n"
                 "   </item>\n"
                 "  </layout>"),
     "Layout description :/forms/TBAREFORM: The layout type `QFlowLayout' is not supported."},
    {"not_xml", "<ui><widget class=\"TForm\">",
     "Layout description :/forms/TBAREFORM: An error has occurred while reading the UI file at "
     "line 1, column 26: Premature end of document."},
};

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutRefused, testing::ValuesIn(kRefused), table::TagName());

// A Designer plugin installed on the machine is never loaded into the
// program: a class that only a plugin knows is refused like any unknown one,
// and Qt's plugin folders are as they were.
TEST(LayoutLoader, LoadsNoDesignerPlugin) {
  // The tests' own plugin folder is shown to Qt beside its own meanwhile.
  const auto put_back = qScopeGuard(
      [shown = QCoreApplication::libraryPaths()] { QCoreApplication::setLibraryPaths(shown); });
  // The guard above copied the folder list before this line extends it, so the list goes back
  // without the addition however the test ends. Without the folder the refusal below would prove
  // little, as Qt would have no plugin to find there.
  QCoreApplication::addLibraryPath(QString::fromUtf8(PROJECT1_TEST_PLUGINS));
  // Taken after the test's own addition, so the last comparison shows only what loading did to the
  // list.
  const QStringList plugin_folders = QCoreApplication::libraryPaths();
  TBareForm form;
  EXPECT_EQ(Load(form, Description("  <widget class=\"PluginOnlyWidget\" name=\"Widget1\"/>")),
            "Layout description :/forms/TBAREFORM: QFormBuilder was unable to create a widget of "
            "the class 'PluginOnlyWidget'.");
  EXPECT_EQ(QCoreApplication::libraryPaths(), plugin_folders);
}

// Says something once, as a control is added while a layout loads.
struct SaysAsAChildIsAdded : QObject {
  explicit SaysAsAChildIsAdded(void (*saying)()) : say(saying) {}
  // Runs in the middle of the load: Qt sends ChildAdded directly to the parent as the child is
  // attached, not later from the event loop.
  void (*say)();
  bool said = false;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded && !said) {
      // Set before speaking, so that a further child, even one added while `say` runs, brings no
      // second message. The tests below count on exactly one.
      said = true;
      say();
    }
    // False lets the event go on to the form, so that watching does not change how the layout
    // loads.
    return false;
  }
};

// What is said below a warning while a layout loads, such as Qt's debug
// output where the user turns it on, is passed on: no complaint about the
// layout.
TEST(LayoutLoader, PassesOnWhatIsSaidBelowAWarning) {
  // A Qt message handler is a plain function, so its lambda cannot capture a local variable and
  // needs a static one. It outlives the test, hence the clearing for a repeated run.
  static std::vector<QtMsgType> passed_on;
  passed_on.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext&, const QString&) { passed_on.push_back(type); });
  const auto put_back = qScopeGuard([previous] { qInstallMessageHandler(previous); });
  TBareForm form;
  SaysAsAChildIsAdded says([] {
    qDebug("a child added");
    qInfo("a child added");
  });
  // Installed on the form because ChildAdded goes to the parent. `says` is declared after the form
  // and so is destroyed first; Qt then drops it as a filter, and the form's own destruction does
  // not reach it.
  form.installEventFilter(&says);
  EXPECT_EQ(Load(form, Description("  <widget class=\"TLabel\" name=\"Label1\"/>")), "loaded");
  // The whole list is compared: both messages, in the order said, and no other from the load.
  EXPECT_EQ(passed_on, (std::vector<QtMsgType>{QtDebugMsg, QtInfoMsg}));
}

// A warning or a critical message while a layout loads refuses the layout,
// saying it.
TEST(LayoutLoader, RefusesTheLayoutForAWarningOrWorse) {
  // The unary plus turns each lambda into a function pointer. Two lambdas have different types,
  // and a braced list to loop over needs a single one.
  for (void (*say)() : {+[] { qWarning("a child added"); }, +[] { qCritical("a child added"); }}) {
    TBareForm form;
    SaysAsAChildIsAdded says(say);
    form.installEventFilter(&says);
    // Both severities give the same text, as the message does not say which it was.
    EXPECT_EQ(Load(form, Description("  <widget class=\"TLabel\" name=\"Label1\"/>")),
              "Layout description :/forms/TBAREFORM: a child added");
  }
}

// Only the quotes of Qt's debug stream, around the whole of what a warning
// says, are not part of it: a warning's own quotes, at one end alone, stay.
TEST(LayoutLoader, SaysAWarningWithTheQuotesOfItsOwn) {
  struct Saying {
    void (*say)();
    // What should follow the fixed prefix in the refusal, once any quotes of the debug stream are
    // gone.
    std::string complaint;
  };
  for (const Saying& saying : {
           // Streaming a QString into qWarning() wraps it in quotes, which must go; the
           // printf-style calls in the other rows add none. Those rows have a quote at the start
           // alone, at the end alone, and as the whole message. In the last, one character is both
           // first and last, so a check of both ends without a check of the length would wrongly
           // take it for a quoted text.
           Saying{+[] { qWarning() << u"a child added"_s; }, "a child added"},
           Saying{+[] { qWarning("\"Label1\" added"); }, "\"Label1\" added"},
           Saying{+[] { qWarning("added \"Label1\""); }, "added \"Label1\""},
           Saying{+[] { qWarning("\""); }, "\""},
       }) {
    // A new form and a new filter for each saying: the filter speaks only once in its life, and a
    // refused load may leave its form partly filled.
    TBareForm form;
    SaysAsAChildIsAdded says(saying.say);
    form.installEventFilter(&says);
    EXPECT_EQ(Load(form, Description("  <widget class=\"TLabel\" name=\"Label1\"/>")),
              "Layout description :/forms/TBAREFORM: " + saying.complaint);
  }
}

}  // namespace
