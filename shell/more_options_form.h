// The more options dialog: the rows of the more settings table, a check box for each
// switch and a labelled list for each list, on the options' own picture with their
// controls, and a Close button that writes the settings and applies them. It reads
// qst.ini at each showing; Escape and the system close leave the file as it was.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "controls/bit_check_box.h"
#include "controls/control.h"
#include "controls/wisp_button.h"
#include "controls/wisp_combo_box.h"
#include "shell/dialog.h"
#include "shell/more_settings.h"

namespace qs::shell {

class TForm1;

class TFormMore : public TDialog {
 public:
  static constexpr int kClientWidth = 306;
  static constexpr int kClientHeight = 325;
  static constexpr int kOutlineHeight = 324;
  static constexpr const char* kBackground = "\\MDL\\panel4.jpg";
  static constexpr int kFirstRowTop = 48;
  static constexpr int kRowHeight = 22;  // ten rows above the Close button

  explicit TFormMore(TForm1& main);

  // The controls of one row of the table: a check box, or a label and a list.
  struct Row {
    const MoreSetting* setting = nullptr;
    std::unique_ptr<controls::TBitCheckBox> check;
    std::unique_ptr<controls::TLabel> label;
    std::unique_ptr<controls::TWispComboBox> list;
  };
  std::vector<Row> Rows;
  controls::TWispButton elbtClose;
  // The dialog's name over the title strip of the options' picture.
  controls::TLabel labTitle;

  std::vector<controls::TBitCheckBox*> CheckBoxes();
  std::vector<controls::TWispComboBox*> ComboBoxes();
  std::vector<controls::TLabel*> Labels();
  // The row of an INI key, or nullptr.
  Row* RowOf(const char* key);

  // The settings as the controls hold them, over `base` (the kept volumes).
  MoreSettings Current() const;
  void Show(const MoreSettings& settings);
  // Told the settings the Close button wrote.
  std::function<void(const MoreSettings&)> OnApply;

  void FormCreate();
  void FormActivate() override;
  // Escape closes the dialog as the system close does.
  bool FormKeyDown(const controls::KeyPress& key);
  void elbtCloseClick();

 private:
  TForm1& main_;
  MoreSettings shown_;
};

}  // namespace qs::shell
