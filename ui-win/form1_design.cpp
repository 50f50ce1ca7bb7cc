/*
 * The control table is assembled at compile time from small helpers, one per control kind, which
 * fill in what the controls of that kind share and leave the rest to each row. RowsInTabOrder then
 * walks the finished table inside a static_assert, so a row out of order stops the build instead
 * of upsetting the keyboard order at run time. The checked table is copied into kForm1 for the
 * rest of the program, and Name gives a row's name whichever field holds it.
 */
#include "ui-win/form1_design.h"

namespace uiwin {

namespace {

using logic::EditBox;
using logic::RadioButton;

// The empty parent puts a frame directly on the window. The edit and radio fields are
// value-initialised and carry no meaning for this kind, so test `kind` before reading them.
constexpr ControlDesign Frame(std::string_view name, int left, int top, int width, int height,
                              std::string_view caption, int tabOrder) {
  return {ControlKind::Frame, name, {}, {}, "", left, top, width, height, caption, tabOrder};
}

// Both push buttons are 89 x 25 and stand on the window, so their tab numbers continue those of
// the frames.
constexpr ControlDesign Push(std::string_view name, int left, int top, std::string_view caption,
                             int tabOrder) {
  return {ControlKind::PushButton, name, {}, {}, "", left, top, 89, 25, caption, tabOrder};
}

// The name stays empty because Name() takes it from the logic. Parent, top and height are fixed
// here: a radio button for another frame would need its own helper or more parameters.
constexpr ControlDesign Radio(RadioButton radio, int left, int width, std::string_view caption,
                              int tabOrder) {
  return {ControlKind::RadioButton, "", {}, radio, "GroupBox5", left, 16, width, 17, caption,
          tabOrder};
}

// Every label stands 8 pixels in, 13 high; every box is 81 x 21.
constexpr ControlDesign Label(std::string_view name, std::string_view parent, int top, int width,
                              std::string_view caption) {
  // RowsInTabOrder insists on this -1 for labels, and leaves labels out when it counts the tab
  // stops of a parent.
  return {ControlKind::Label, name, {}, {}, parent, 8, top, width, 13, caption, -1};
}

// As with radio buttons, the empty name means that the enum value identifies the row.
constexpr ControlDesign Edit(EditBox box, std::string_view parent, int left, int top, int tabOrder) {
  return {ControlKind::Edit, "", box, {}, parent, left, top, 81, 21, "", tabOrder};
}

// Each caption exactly; "：" and "、" are full-width, the blank before each
// symbol and the parentheses are ASCII. Button1 holds six blanks, Button2
// five.
constexpr std::array<ControlDesign, 46> kTable = {{
    Frame("GroupBox1", 0, 48, 273, 193, "矩形、T形或箱形构件：", 0),
    Label("Label1", "GroupBox1", 24, 133, "上翼缘或顶板宽度(m) BS="),
    Edit(EditBox::Editbs, "GroupBox1", 184, 24, 0),
    Label("Label2", "GroupBox1", 48, 158, "上翼缘或顶板平均厚度(m) HS="),
    Edit(EditBox::ediths, "GroupBox1", 184, 48, 1),
    Label("Label5", "GroupBox1", 72, 174, "两个最外侧腹板宽度之和(m) B11="),
    Edit(EditBox::editb11, "GroupBox1", 184, 72, 2),
    Label("Label6", "GroupBox1", 96, 168, "室与室之间腹板宽度之和(m) B2="),
    Edit(EditBox::editb2, "GroupBox1", 184, 96, 3),
    Label("Label7", "GroupBox1", 120, 109, "肋或腹板高度(m) HF="),
    Edit(EditBox::edithf, "GroupBox1", 184, 120, 4),
    Label("Label3", "GroupBox1", 144, 133, "下翼缘或底板宽度(m) BX="),
    Edit(EditBox::editbx, "GroupBox1", 184, 144, 5),
    Label("Label4", "GroupBox1", 168, 158, "下翼缘或底板平均厚度(m) HX="),
    Edit(EditBox::edithx, "GroupBox1", 184, 168, 6),

    Frame("GroupBox2", 0, 248, 273, 65, "环形构件：", 1),
    Label("Label9", "GroupBox2", 20, 121, "环形截面的外半径(m) R1="),
    Edit(EditBox::editr1, "GroupBox2", 184, 16, 0),
    Label("Label8", "GroupBox2", 44, 121, "环形截面的内半径(m) R2="),
    Edit(EditBox::editr2, "GroupBox2", 184, 40, 1),

    Frame("GroupBox3", 280, 48, 265, 169, "矩形挖空构件：", 2),
    Label("Label10", "GroupBox3", 24, 102, "空心板的宽度(m) B="),
    Edit(EditBox::editb, "GroupBox3", 176, 24, 0),
    Label("Label11", "GroupBox3", 48, 103, "空心板的厚度(m) H="),
    Edit(EditBox::edith, "GroupBox3", 176, 48, 1),
    Label("Label12", "GroupBox3", 72, 127, "挖空部分的圆直径(m) D="),
    Edit(EditBox::editd, "GroupBox3", 176, 72, 2),
    Label("Label13", "GroupBox3", 96, 169, "挖空的中间直线部分高度(m) H1="),
    Edit(EditBox::edith1, "GroupBox3", 176, 96, 3),
    Label("Label14", "GroupBox3", 120, 144, "空洞间间隔厚度(m) B1="),
    Edit(EditBox::editb1, "GroupBox3", 176, 120, 4),
    Label("Label15", "GroupBox3", 144, 83, "空洞个数(个) N="),
    Edit(EditBox::editn, "GroupBox3", 176, 144, 5),

    Frame("GroupBox4", 280, 224, 265, 89, "计算结果：", 3),
    Label("Label16", "GroupBox4", 20, 84, "构件面积(m2) A="),
    Edit(EditBox::edita, "GroupBox4", 176, 16, 0),
    Label("Label17", "GroupBox4", 44, 119, "构件抗弯惯性矩(m4) II="),
    Edit(EditBox::editii, "GroupBox4", 176, 40, 1),
    Label("Label18", "GroupBox4", 68, 123, "构件抗扭惯性矩(m4) IT="),
    Edit(EditBox::editit, "GroupBox4", 176, 64, 2),

    Push("Button1", 280, 320, "运      行", 4),
    Push("Button2", 384, 320, "退     出", 5),

    Frame("GroupBox5", 0, 0, 545, 41, "构件形式选择：", 6),
    Radio(RadioButton::rbtx, 32, 145, "矩形、T形或箱形构件", 0),
    Radio(RadioButton::rbtj, 256, 97, "矩形挖空构件", 1),
    Radio(RadioButton::rbth, 432, 73, "环形构件", 2),
}};

// Within each parent the tab numbers run 0, 1, 2, ... in the order of the
// rows; every parent is a frame that comes before its children.
constexpr bool RowsInTabOrder(const std::array<ControlDesign, 46>& table) {
  for (std::size_t row = 0; row < table.size(); ++row) {
    const ControlDesign& control = table[row];
    if (control.kind == ControlKind::Label) {
      if (control.tabOrder != -1) return false;
      continue;
    }
    // Counts the earlier non-label rows with the same parent, which must equal this row's tab
    // number. For ediths, GroupBox1 has another parent and the labels are skipped, so Editbs alone
    // counts and gives 1. For Button1, the four frames before it give 4.
    int before = 0;
    // The window itself has no row, so an empty parent counts as seen from the start.
    bool parentSeen = control.parent.empty();
    for (std::size_t earlier = 0; earlier < row; ++earlier) {
      const ControlDesign& other = table[earlier];
      if (other.kind == ControlKind::Frame && other.name == control.parent) parentSeen = true;
      if (other.kind != ControlKind::Label && other.parent == control.parent) ++before;
    }
    if (!parentSeen || control.tabOrder != before) return false;
  }
  return true;
}

static_assert(RowsInTabOrder(kTable), "the rows of Form1 must come in the tab order");

}  // namespace

// The extern declaration in the header gives this const array external linkage. Its string views
// point at literals, so they stay valid for the whole run.
const std::array<ControlDesign, 46> kForm1 = kTable;

// Reading `control.name` directly yields an empty string for edit boxes and radio buttons.
std::string_view Name(const ControlDesign& control) {
  switch (control.kind) {
    case ControlKind::Edit: return logic::Name(control.edit);
    case ControlKind::RadioButton: return logic::Name(control.radio);
    default: return control.name;
  }
}

}  // namespace uiwin
