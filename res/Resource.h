// Identifiers and texts of the program's resources: command numbers, the string table and the
// menu, toolbar and accelerator tables that the main frame builds its menus from.
#pragma once

#include <QtGlobal>  // QT_TRANSLATE_NOOP

#include "ColorSet.h"

// The texts of the tables below are marked for translation (contexts "Menu", "Toolbar" and
// "Strings") and translated where they are shown, by QCoreApplication::translate with the same
// context.

// Standard commands.
inline constexpr int kCmdNew = 57600;
inline constexpr int kCmdOpen = 57601;
inline constexpr int kCmdSave = 57603;
inline constexpr int kCmdPrint = 57607;
inline constexpr int kCmdPrintPreview = 57609;
inline constexpr int kCmdCopy = 57634;
inline constexpr int kCmdCut = 57635;
inline constexpr int kCmdPaste = 57637;
inline constexpr int kCmdUndo = 57643;
inline constexpr int kCmdRedo = 57644;
inline constexpr int kCmdSaveAs = 57604;
inline constexpr int kCmdAbout = 57664;
inline constexpr int kCmdHelpManual = 57670;  // F1: the manual in a window of its own
inline constexpr int kCmdNextPane = 57680;
inline constexpr int kCmdPreviousPane = 57681;
inline constexpr int kCmdToggleToolbar = 59392;
inline constexpr int kCmdToggleStatusBar = 59393;
inline constexpr int kCmdClose = 57602;
inline constexpr int kCmdExit = 57665;
inline constexpr int kCmdCascade = 57650;
inline constexpr int kCmdTile = 57651;

// Colour commands of the document menu.
inline constexpr int kCmdColorLine = 32806;
inline constexpr int kCmdColorHair = 32807;
inline constexpr int kCmdColorBackground = 32808;
inline constexpr int kCmdColorSkin = 32809;
inline constexpr int kCmdColorIris = 32810;
inline constexpr int kCmdColorHighlight = 32811;
inline constexpr int kCmdColorEyeWhite = 32812;
inline constexpr int kCmdColorBrow = 32813;
inline constexpr int kCmdColorLips = 32814;
inline constexpr int kCmdColorMouthInside = 32815;
inline constexpr int kCmdColorReset = 32816;

// File commands added to the standard ones.
inline constexpr int kCmdExportAs = 32840;  // one face to a file of a chosen format and size
// Where the File menus hold the recent-files submenu (made by the main frame, not an action).
inline constexpr int kCmdRecentFiles = 32841;

// Breeding commands.
// How the active run breeds: one of three, checked as the active run breeds; the choice is also
// what new runs start with, remembered across starts.
inline constexpr int kCmdBreedNatural = 32830;  // classic, keeping faces natural
inline constexpr int kCmdBreedGuided = 32831;
inline constexpr int kCmdBreedClassic = 32832;

// The settings dialog (the export folder).
inline constexpr int kCmdPreferences = 32850;

// The run's commands for the keyboard and the menus: the focus cell of the grid (Space, Ctrl+E),
// the breeding and browsing keys, the marks.
inline constexpr int kCmdMarkFocused = 32860;      // Space: mark or unmark the focus cell
inline constexpr int kCmdClearMarks = 32861;       // every mark of the newest list off
inline constexpr int kCmdBreed = 32862;            // Enter
inline constexpr int kCmdOlderGeneration = 32863;  // Up
inline constexpr int kCmdNewerGeneration = 32864;  // Down
inline constexpr int kCmdOutputFocused = 32865;    // Ctrl+E: the output command on the focus cell

// Window commands: the open runs in the main frame.
inline constexpr int kCmdNextWindow = 32870;
inline constexpr int kCmdPreviousWindow = 32871;
// Where the Window menu lists the open runs (made by the main frame, not an action); last.
inline constexpr int kCmdWindowList = 32872;
// Opens the menu bar's first menu (F10).
inline constexpr int kCmdMenuBar = 32873;

// View: faces drawn with smooth edges on the screen (checkable, remembered).
inline constexpr int kCmdSmoothFaces = 32880;

// String table (UTF-8). The program's name, the settings key and the indicators are never
// translated.
inline constexpr const char* kAppTitle = "Mimic";
inline constexpr const char* kDocumentName = "Mimic";  // new-file name base
inline constexpr const char* kGenerationPaneText =
    QT_TRANSLATE_NOOP("Strings", "表示されている顔集団が何世代目か");
inline constexpr const char* kIdleMessage = QT_TRANSLATE_NOOP("Strings", "レディ");
inline constexpr const char* kSettingsKey =
    "アプリケーション ウィザードで生成されたローカル アプリケーション";
inline constexpr const char* kAboutCaption = QT_TRANSLATE_NOOP("Strings", "バージョン情報 Mimic");
inline constexpr const char* kAboutProductLine = "Mimic Version " MIMIC_VERSION;
inline constexpr const char* kAboutMakerLine =
    QT_TRANSLATE_NOOP("Strings", "似顔絵を育てる対話型進化プログラム");
inline constexpr const char* kIndicatorCaps = "CAP";
inline constexpr const char* kIndicatorNum = "NUM";
inline constexpr const char* kIndicatorScroll = "SCRL";
inline constexpr const char* kErrorCaption = "error";

// One entry of a menu table. A popup starts with kind kPopup and ends with kEnd; a command
// with an id of 0 is a separator.
struct MenuItem {
  enum Kind : unsigned char { kCommand, kPopup, kEnd, kSeparator };
  Kind kind;
  int id;
  const char* text;
};

// Main menu: shown while no document is open.
inline constexpr MenuItem kMainMenu[] = {
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "ファイル(&F)")},
    {MenuItem::kCommand, kCmdNew, QT_TRANSLATE_NOOP("Menu", "新規作成(&N)")},
    {MenuItem::kCommand, kCmdOpen, QT_TRANSLATE_NOOP("Menu", "開く(&O)...")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdRecentFiles, QT_TRANSLATE_NOOP("Menu", "最近使ったファイル(&R)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdExit, QT_TRANSLATE_NOOP("Menu", "終了(&X)")},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "表示(&V)")},
    {MenuItem::kCommand, kCmdToggleToolbar, QT_TRANSLATE_NOOP("Menu", "ツール バー(&T)")},
    {MenuItem::kCommand, kCmdToggleStatusBar, QT_TRANSLATE_NOOP("Menu", "ステータス バー(&S)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdSmoothFaces, QT_TRANSLATE_NOOP("Menu", "顔をなめらかに描く(&M)")},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "育成(&B)")},
    {MenuItem::kCommand, kCmdBreedGuided, QT_TRANSLATE_NOOP("Menu", "ガイド付き育成(&U)")},
    {MenuItem::kCommand, kCmdBreedClassic, QT_TRANSLATE_NOOP("Menu", "従来の育成(&C)")},
    {MenuItem::kCommand, kCmdBreedNatural, QT_TRANSLATE_NOOP("Menu", "顔を自然に保つ育成(&K)")},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "ツール(&T)")},
    {MenuItem::kCommand, kCmdPreferences, QT_TRANSLATE_NOOP("Menu", "設定(&O)...")},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "ヘルプ(&H)")},
    {MenuItem::kCommand, kCmdHelpManual, QT_TRANSLATE_NOOP("Menu", "マニュアル(&M)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdAbout, QT_TRANSLATE_NOOP("Menu", "バージョン情報 Mimic(&A)...")},
    {MenuItem::kEnd, 0, nullptr},
};

// Document menu: the file, edit and view commands, the colour commands as the menu bar's own
// entries, breeding, tools, the windows and help; shown while a document's child frame is active.
// The keys the grid takes itself (Space, Enter, Up, Down) are shown beside their commands
// (kViewKeys).
inline constexpr MenuItem kDocumentMenu[] = {
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "ファイル(&F)")},
    {MenuItem::kCommand, kCmdNew, QT_TRANSLATE_NOOP("Menu", "新規作成(&N)")},
    {MenuItem::kCommand, kCmdOpen, QT_TRANSLATE_NOOP("Menu", "開く(&O)...")},
    {MenuItem::kCommand, kCmdRecentFiles, QT_TRANSLATE_NOOP("Menu", "最近使ったファイル(&R)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdSave, QT_TRANSLATE_NOOP("Menu", "上書き保存(&S)")},
    {MenuItem::kCommand, kCmdSaveAs, QT_TRANSLATE_NOOP("Menu", "名前を付けて保存(&A)...")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdOutputFocused, QT_TRANSLATE_NOOP("Menu", "顔情報を出力(&D)")},
    {MenuItem::kCommand, kCmdExportAs, QT_TRANSLATE_NOOP("Menu", "顔をファイルに書き出す(&E)...")},
    {MenuItem::kCommand, kCmdPrintPreview, QT_TRANSLATE_NOOP("Menu", "印刷プレビュー(&V)")},
    {MenuItem::kCommand, kCmdPrint, QT_TRANSLATE_NOOP("Menu", "印刷(&P)...")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdClose, QT_TRANSLATE_NOOP("Menu", "閉じる(&C)")},
    {MenuItem::kCommand, kCmdExit, QT_TRANSLATE_NOOP("Menu", "終了(&X)")},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "編集(&E)")},
    {MenuItem::kCommand, kCmdUndo, QT_TRANSLATE_NOOP("Menu", "元に戻す(&U)")},
    {MenuItem::kCommand, kCmdRedo, QT_TRANSLATE_NOOP("Menu", "やり直し(&R)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdCopy, QT_TRANSLATE_NOOP("Menu", "顔をコピー(&C)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdMarkFocused, QT_TRANSLATE_NOOP("Menu", "選択/選択解除(&M)")},
    {MenuItem::kCommand, kCmdClearMarks, QT_TRANSLATE_NOOP("Menu", "選択をすべて解除(&L)")},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "表示(&V)")},
    {MenuItem::kCommand, kCmdToggleToolbar, QT_TRANSLATE_NOOP("Menu", "ツール バー(&T)")},
    {MenuItem::kCommand, kCmdToggleStatusBar, QT_TRANSLATE_NOOP("Menu", "ステータス バー(&S)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdOlderGeneration,
     QT_TRANSLATE_NOOP("Menu", "ひとつ前の世代を表示(&P)")},
    {MenuItem::kCommand, kCmdNewerGeneration,
     QT_TRANSLATE_NOOP("Menu", "ひとつ後の世代を表示(&N)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdSmoothFaces, QT_TRANSLATE_NOOP("Menu", "顔をなめらかに描く(&M)")},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kCommand, kCmdColorLine, QT_TRANSLATE_NOOP("Menu", "線の色変更(&L)")},
    {MenuItem::kCommand, kCmdColorHair, QT_TRANSLATE_NOOP("Menu", "髪の色変更(&I)")},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "顔内部の色変更(&A)")},
    {MenuItem::kCommand, kCmdColorSkin, QT_TRANSLATE_NOOP("Menu", "肌(&S)")},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "目(&E)")},
    {MenuItem::kCommand, kCmdColorIris, QT_TRANSLATE_NOOP("Menu", "黒目(&I)")},
    {MenuItem::kCommand, kCmdColorHighlight, QT_TRANSLATE_NOOP("Menu", "目の光(&H)")},
    {MenuItem::kCommand, kCmdColorEyeWhite, QT_TRANSLATE_NOOP("Menu", "白目(&W)")},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kCommand, kCmdColorBrow, QT_TRANSLATE_NOOP("Menu", "眉(&B)")},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "口(&M)")},
    {MenuItem::kCommand, kCmdColorLips, QT_TRANSLATE_NOOP("Menu", "唇(&L)")},
    {MenuItem::kCommand, kCmdColorMouthInside, QT_TRANSLATE_NOOP("Menu", "口の中(&I)")},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kCommand, kCmdColorBackground, QT_TRANSLATE_NOOP("Menu", "背景の色変更(&G)")},
    {MenuItem::kCommand, kCmdColorReset, QT_TRANSLATE_NOOP("Menu", "最初の色に戻す(&R)")},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "育成(&B)")},
    {MenuItem::kCommand, kCmdBreed, QT_TRANSLATE_NOOP("Menu", "次の世代を作る(&G)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdBreedGuided, QT_TRANSLATE_NOOP("Menu", "ガイド付き育成(&U)")},
    {MenuItem::kCommand, kCmdBreedClassic, QT_TRANSLATE_NOOP("Menu", "従来の育成(&C)")},
    {MenuItem::kCommand, kCmdBreedNatural, QT_TRANSLATE_NOOP("Menu", "顔を自然に保つ育成(&K)")},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "ツール(&T)")},
    {MenuItem::kCommand, kCmdPreferences, QT_TRANSLATE_NOOP("Menu", "設定(&O)...")},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "ウィンドウ(&W)")},
    {MenuItem::kCommand, kCmdTile, QT_TRANSLATE_NOOP("Menu", "並べて表示(&T)")},
    {MenuItem::kCommand, kCmdCascade, QT_TRANSLATE_NOOP("Menu", "重ねて表示(&C)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdNextWindow, QT_TRANSLATE_NOOP("Menu", "次のウィンドウ(&N)")},
    {MenuItem::kCommand, kCmdPreviousWindow, QT_TRANSLATE_NOOP("Menu", "前のウィンドウ(&P)")},
    {MenuItem::kCommand, kCmdNextPane, QT_TRANSLATE_NOOP("Menu", "次のウィンドウ枠(&A)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdWindowList, nullptr},
    {MenuItem::kEnd, 0, nullptr},
    {MenuItem::kPopup, 0, QT_TRANSLATE_NOOP("Menu", "ヘルプ(&H)")},
    {MenuItem::kCommand, kCmdHelpManual, QT_TRANSLATE_NOOP("Menu", "マニュアル(&M)")},
    {MenuItem::kSeparator, 0, nullptr},
    {MenuItem::kCommand, kCmdAbout, QT_TRANSLATE_NOOP("Menu", "バージョン情報 Mimic(&A)...")},
    {MenuItem::kEnd, 0, nullptr},
};

// Keys the population view handles itself, shown after a tab in their menu items' texts. They
// are not the actions' shortcuts: a shortcut would take Space and Enter from every other control
// of the window. Qt's portable key names.
struct ViewKey {
  int id;
  const char* key;
};
inline constexpr ViewKey kViewKeys[] = {
    {kCmdMarkFocused, "Space"},
    {kCmdBreed, "Enter"},
    {kCmdOlderGeneration, "Up"},
    {kCmdNewerGeneration, "Down"},
};

// The colour slot each colour command edits, or -1 for the reset command.
inline constexpr int ColorSlotOfCommand(int id) {
  switch (id) {
    case kCmdColorLine:
      return kLineColor;
    case kCmdColorHair:
      return kHairColor;
    case kCmdColorSkin:
      return kSkinColor;
    case kCmdColorIris:
      return kIrisColor;
    case kCmdColorHighlight:
      return kHighlightColor;
    case kCmdColorEyeWhite:
      return kEyeWhiteColor;
    case kCmdColorBrow:
      return kBrowColor;
    case kCmdColorLips:
      return kLipsColor;
    case kCmdColorMouthInside:
      return kMouthInsideColor;
    case kCmdColorBackground:
      return kBackgroundColor;
    default:
      return -1;
  }
}

// Toolbar, left to right; id 0 is a separator. Icons are ":/toolbar/<name>.xpm".
struct ToolbarButton {
  int id;
  const char* icon;
  const char* tip;     // tooltip
  const char* prompt;  // fly-by text of the status bar's message pane
};
inline constexpr ToolbarButton kToolbar[] = {
    {kCmdNew, "new", QT_TRANSLATE_NOOP("Toolbar", "新規作成"),
     QT_TRANSLATE_NOOP("Toolbar", "新しい系列を始めます")},
    {kCmdOpen, "open", QT_TRANSLATE_NOOP("Toolbar", "開く"),
     QT_TRANSLATE_NOOP("Toolbar", "ファイルを選んで新しい系列を始めます")},
    {kCmdSave, "save", QT_TRANSLATE_NOOP("Toolbar", "上書き保存"),
     QT_TRANSLATE_NOOP("Toolbar", "文書を保存します")},
    {0, nullptr, nullptr, nullptr},
    {kCmdCopy, "copy", QT_TRANSLATE_NOOP("Toolbar", "顔をコピー"),
     QT_TRANSLATE_NOOP("Toolbar", "プレビューの顔を画像と SVG でクリップボードにコピーします")},
    {0, nullptr, nullptr, nullptr},
    {kCmdPrint, "print", QT_TRANSLATE_NOOP("Toolbar", "印刷"),
     QT_TRANSLATE_NOOP("Toolbar", "表示されている顔を印刷します")},
    {0, nullptr, nullptr, nullptr},
    {kCmdBreedGuided, "natural", QT_TRANSLATE_NOOP("Toolbar", "ガイド付き育成"),
     QT_TRANSLATE_NOOP("Toolbar",
                       "印を付けた顔の部分を組み合わせ、崩れた顔を出さずに少しずつ近づけます")},
    {0, nullptr, nullptr, nullptr},
    {kCmdHelpManual, "about", QT_TRANSLATE_NOOP("Toolbar", "マニュアル"),
     QT_TRANSLATE_NOOP("Toolbar", "使い方の説明を表示します")},
};

// Settings remembered across starts (QSettings keys).
// Faces on the screen with smooth edges; missing: on.
inline constexpr const char* kSmoothFacesSetting = "view/smoothFaces";
// The splitter bars' positions a person dragged, per desktop size ("<key>/1280x1024/grid").
inline constexpr const char* kSplitterSetting = "layout/splitters";
// The breeding mode new runs start with, by its name ("guided", "classic", "natural").
inline constexpr const char* kBreedingModeSetting = "breeding/mode";
inline constexpr const char* kExportFolderSetting = "export/folder";  // where Export As last wrote
inline constexpr const char* kExportSizeSetting = "export/size";      // the size it last used
// The output folder chosen in the settings dialog; empty or missing: the Pictures folder's Mimic/.
inline constexpr const char* kOutputFolderSetting = "folders/output";

// The desktop entry's name (without .desktop), which is also the icon's name in the theme.
inline constexpr const char* kDesktopId = "io.mimicfaces.Mimic";

inline constexpr const char* kRecentFilesSetting = "file/recent";  // newest first
inline constexpr int kMaxRecentFiles = 8;
// Run files: the extension Save As adds and the file dialogs' filters.
inline constexpr const char* kRunFileSuffix = "mimic";
inline constexpr const char* kRunFileFilter =
    QT_TRANSLATE_NOOP("Strings", "Mimic の系列 (*.mimic)");
inline constexpr const char* kOpenFileFilters = QT_TRANSLATE_NOOP(
    "Strings", "Mimic の系列 (*.mimic);;世代の記録 (Rireki.txt);;すべてのファイル (*)");

// Accelerator table (Qt key sequence texts).
struct Accelerator {
  const char* keys;
  int id;
};
inline constexpr Accelerator kAccelerators[] = {
    {"Ctrl+C", kCmdCopy},           {"Ctrl+Ins", kCmdCopy}, {"Alt+Backspace", kCmdUndo},
    {"Ctrl+Z", kCmdUndo},           {"Ctrl+Y", kCmdRedo},   {"Ctrl+N", kCmdNew},
    {"Ctrl+O", kCmdOpen},           {"Ctrl+P", kCmdPrint},  {"F6", kCmdNextPane},
    {"Shift+F6", kCmdPreviousPane},
};
// The program's own keys beside them; the desktop's standard keys (Save, Close, Quit, Redo, the
// next window...) are added from QKeySequence's standard keys by the main frame. A command's
// first key is the one its menu item shows: these first, then the standard keys, then the table
// above. Ctrl+Q is here because not every desktop's standard keys have one for Quit.
inline constexpr Accelerator kProgramAccelerators[] = {
    {"Ctrl+E", kCmdOutputFocused},
    {"F10", kCmdMenuBar},
    {"Ctrl+W", kCmdClose},
    {"Ctrl+Shift+S", kCmdSaveAs},
    {"Ctrl+Q", kCmdExit},
    {"F1", kCmdHelpManual},
    // Shown in the Window menu in place of the desktop's "Ctrl+Shift+Backtab".
    {"Ctrl+Tab", kCmdNextWindow},
    {"Ctrl+Shift+Tab", kCmdPreviousWindow},
};

// About box, in dialog units (one unit is a quarter of the font's average character width
// horizontally and an eighth of its height vertically).
struct DialogRect {
  int x, y, width, height;
};
inline constexpr DialogRect kAboutBoxSize = {0, 0, 235, 55};
inline constexpr DialogRect kAboutIcon = {11, 17, 20, 20};
inline constexpr DialogRect kAboutProduct = {40, 5, 116, 8};
inline constexpr DialogRect kAboutMaker = {40, 25, 133, 8};
inline constexpr DialogRect kAboutOk = {178, 5, 50, 16};
inline constexpr int kAboutFontPoints = 9;
