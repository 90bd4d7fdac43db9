// The more options dialog's rows, reading, writing and keys.
#include "shell/more_options_form.h"

#include "base/app_paths.h"
#include "shell/dialog_look.h"
#include "shell/main_form.h"

namespace qs::shell {

// Builds one row per entry of the settings table, top to bottom from y 48 in steps of 22, so the
// third row sits at 48 + 2 × 22 = 92. An entry with no items is a switch and gets a check box; one
// with items gets a label at x 48 and a list at x 150.
TFormMore::TFormMore(TForm1& main) : main_(main) {
  Caption = "More options";
  ClientWidth = kClientWidth;
  ClientHeight = kClientHeight;
  OutlineBottom = kOutlineHeight;
  int top = kFirstRowTop;
  for (const MoreSetting& setting : MoreSettingTable()) {
    Row row;
    // The pointer stays valid because MoreSettingTable returns a function-local static vector that
    // lives for the whole run.
    row.setting = &setting;
    const std::string name = setting.key;
    if (setting.items.empty()) {
      row.check = std::make_unique<controls::TBitCheckBox>();
      dialog_look::CheckBox(*row.check, "bcb" + name, top, setting.caption);
    } else {
      row.label = std::make_unique<controls::TLabel>();
      // The label sits 3 pixels below the list's top on the same row.
      dialog_look::Label(*row.label, "lab" + name, 48, top + 3, 100, setting.caption);
      row.list = std::make_unique<controls::TWispComboBox>();
      dialog_look::Combo(*row.list, "cb" + name, 150, top, 107, setting.items);
    }
    // The controls live behind unique_ptr, so their addresses survive the vector moving its rows
    // as it grows; Host.Add below keeps those addresses.
    Rows.push_back(std::move(row));
    top += kRowHeight;
  }
  dialog_look::PictureButton(elbtClose, "elbtClose", 64, 280, 86, 24, "close");
  elbtClose.Text = "Close";
  elbtClose.XOffset = 30;
  elbtClose.YOffset = 7;

  dialog_look::Place(labTitle, "labTitle", 88, 9, 130, 16);
  labTitle.Caption = Caption;
  labTitle.Alignment = controls::TLabelAlignment::taCenter;
  labTitle.BackColor = controls::TColor{30, 22, 19};  // the strip's own dark
  labTitle.Font.Height = -13;
  labTitle.Font.Bold = true;
  labTitle.Font.Color = controls::TColor{226, 206, 160};
  // The title goes to the host first, then each row's controls in table order, then Close.
  Host.Add(labTitle);
  for (Row& row : Rows) {
    if (row.check) Host.Add(*row.check);
    if (row.label) Host.Add(*row.label);
    if (row.list) Host.Add(*row.list);
  }
  Host.Add(elbtClose);
  elbtClose.OnClick = [this] { elbtCloseClick(); };
  Host.OnKeyDown = [this](const controls::KeyPress& key) { return FormKeyDown(key); };
}

std::vector<controls::TBitCheckBox*> TFormMore::CheckBoxes() {
  std::vector<controls::TBitCheckBox*> all;
  for (Row& row : Rows) {
    if (row.check) all.push_back(row.check.get());
  }
  return all;
}

std::vector<controls::TWispComboBox*> TFormMore::ComboBoxes() {
  std::vector<controls::TWispComboBox*> all;
  for (Row& row : Rows) {
    if (row.list) all.push_back(row.list.get());
  }
  return all;
}

std::vector<controls::TLabel*> TFormMore::Labels() {
  std::vector<controls::TLabel*> all;
  for (Row& row : Rows) {
    if (row.label) all.push_back(row.label.get());
  }
  return all;
}

// A linear search that compares key text, not pointers; the first row whose key matches is
// returned.
TFormMore::Row* TFormMore::RowOf(const char* key) {
  for (Row& row : Rows) {
    if (std::string_view(row.setting->key) == key) return &row;
  }
  return nullptr;
}

MoreSettings TFormMore::Current() const {
  // Starting from shown_ carries over the fields no row holds, the two kept volumes, so a write
  // keeps the volumes last shown.
  MoreSettings settings = shown_;
  for (const Row& row : Rows) {
    // A row without a check box always has a list, as the constructor builds one or the other.
    int value = row.check ? (row.check->Checked() ? 1 : 0) : row.list->ItemIndex();
    // A list with no selection gives -1, which is replaced by the field's default from a
    // default-built MoreSettings.
    if (value < 0) value = MoreSettings{}.*row.setting->field;  // no item chosen: the default
    settings.*row.setting->field = value;
  }
  return settings;
}

void TFormMore::Show(const MoreSettings& settings) {
  // Setting the controls from code runs none of their handlers.
  shown_ = settings;
  // shown_ is kept so that Current can later take the volumes from it.
  for (Row& row : Rows) {
    const int value = settings.*row.setting->field;
    if (row.check) row.check->SetChecked(value != 0);
    if (row.list) row.list->SetItemIndex(value);
  }
}

void TFormMore::FormCreate() {
  // A picture that loads (an empty message) reshapes the window; one that fails gives no message
  // here and no reshape.
  CentreOver(main_.Left, main_.Top, TForm1::kClientWidth, TForm1::kClientHeight);
  // The options dialog has said already when their picture cannot be read.
  if (main_.Services().LoadPanel(*this, kBackground).empty()) main_.Services().RebuildWindowRgn(*this);
  // The check boxes take their colour from the picture, as the options' do.
  if (main_.ReadPanelPixel) {
    // Reads the same point (42, 42) of the same picture that TFormOpt blends its check boxes from,
    // so both dialogs match.
    const PanelPixel panel = main_.ReadPanelPixel(DataPath(main_.State().AppDir, kBackground), 42, 42);
    if (panel.colour) {
      for (controls::TBitCheckBox* b : CheckBoxes()) b->Color = *panel.colour;
    }
  }
  Show(main_.Store().ReadMore());
}

void TFormMore::FormActivate() {
  CentreOver(main_.Left, main_.Top, TForm1::kClientWidth, TForm1::kClientHeight);
  // The file is read again at each showing, so changes left by Escape or the system close do not
  // survive to the next opening.
  Show(main_.Store().ReadMore());
}

bool TFormMore::FormKeyDown(const controls::KeyPress& key) {
  // Only Escape is taken; every other key returns false.
  if (key.key != controls::Key::Escape) return false;
  Close();
  return true;
}

void TFormMore::elbtCloseClick() {
  // Writes first; shown_, OnApply and closing all wait for a successful write, so a failed write
  // leaves the dialog open and nothing applied.
  const MoreSettings settings = Current();
  // A file that cannot be written is reported and the dialog stays; the old file stays.
  if (FileResult written = main_.Store().WriteMore(settings); !written) {
    main_.Services().ShowErrorBox(written.Describe());
    return;
  }
  shown_ = settings;
  if (OnApply) OnApply(settings);
  Close();
}

}  // namespace qs::shell
