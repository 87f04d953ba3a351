// The page's texts in Japanese and English, and the choice between them by the browser's
// language (?lang=ja or ?lang=en overrides it).

// A crossover's parents, each named once, in order.
const distinctParents = (part) => [...new Set(part.faces.slice(0, 3))];

// The starting-face loader's messages, worded as the program has always worded them, in every
// language.
const LOAD_MESSAGES = {
  "face-file-open": "can't open face data file",
  "face-points": "can't get face feature points",
  "face-flags": "can't get face flag",
  "face-cr-only": "can't read face data file: its lines end in CR only (use LF or CR LF)",
  "haegiwa-file-open": "can't open haegiwa data file",
  "haegiwa-points": "can't get haegiwa feature points",
  "haegiwa-flags": "can't get haegiwa flag",
  "haegiwa-cr-only": "can't read haegiwa data file: its lines end in CR only (use LF or CR LF)",
  "kamiyouso-file-open": "can't open kamiyouso data file",
  "kamiyouso-points": "can't get kamiyouso feature points",
  "kamiyouso-flags": "can't get kamiyouso flag",
  "kamiyouso-cr-only": "can't read kamiyouso data file: its lines end in CR only (use LF or CR LF)",
};

const TEXTS = {
  ja: {
    title: "Mimic — 顔を育てる",
    hints: {
      mouse: "ダブルクリックで親を選び、Enter で次の世代を育てます。右クリックで顔のメニュー (固定・出力・家系)、右ダブルクリックで出力。キーボード: 矢印・Home・End で顔を選び、Space で親に、Ctrl+E で出力、Shift+F10 でメニュー、Ctrl+Z で元に戻す。",
      touch: "顔をタップしてプレビューに、ダブルタップで親を選び、「育成」で次の世代を育てます。長押しか ⋯ ボタンで顔のメニュー (親に選ぶ・固定・出力・家系)。",
      keys: "矢印・Home・End・Tab で顔を選び、Space で親に、Enter で育成、↑↓ で世代を移動。Ctrl+E で出力、Shift+F10 かメニューキーで顔のメニュー、Ctrl+Z / Ctrl+Y で元に戻す・やり直し、Esc で格子に戻ります。",
    },
    undo: "元に戻す",
    redo: "やり直し",
    undoTip: "元に戻す (Ctrl+Z)",
    redoTip: "やり直し (Ctrl+Y)",
    gridName: (g, face, marked) => `第 ${g} 世代の顔 (24 個)。選んでいる顔: ${face}${marked ? "、親に選択済み" : ""}`,
    faceMenuFor: (face) => `${face} のメニュー`,
    markFace: "親に選ぶ",
    exportThis: "この顔を出力",
    familyOf: "この顔の家系を見る…",
    lockHeading: "この顔の特徴を固定:",
    nothingMarked: {
      mouse: "親がまだ選ばれていません。顔をダブルクリックして選んでください。",
      touch: "親がまだ選ばれていません。顔をダブルタップするか、長押しのメニューで選んでください。",
      keys: "親がまだ選ばれていません。矢印で顔を選び、Space で親にしてください。",
    },
    listFull: "この世代ではこれ以上選べません (48 個まで)。",
    runBack: "前の育成に戻しました。",
    emptyFile: (name) => `「${name}」は空のファイルです。今の育成はそのままです。`,
    opened: (name) => `「${name}」を開きました。`,
    openedUndoable: (name) => `「${name}」を開きました。前の育成には「元に戻す」で戻れます。`,
    newRunUndoable: "新しい育成を始めました。前の育成には「元に戻す」で戻れます。",
    storage: {
      refused: "このブラウザーはページにデータの保存を許可していません。再読み込みすると育成が失われます。残すには「保存」でファイルにしてください。",
      full: "ブラウザーの保存領域がいっぱいで、育成を保存できませんでした。再読み込みすると最近の変更が失われます。「保存」でファイルにしてください。",
    },
    otherTab: "別のタブがこの育成を変更しました。このタブで続けると、そちらの変更は上書きされます。",
    reload: "再読み込み",
    updateReady: "新しい版を使えます。",
    exportReady: (face) => `${face} を出力しました。下のファイルを保存してください。`,
    familyTitle: (face) => `${face} の家系`,
    familyHint: "顔を選ぶとその世代を表示します。",
    generationLabel: (g) => `第 ${g} 世代`,
    familyFace: (face) => `${face} (その世代を表示)`,
    close: "閉じる",
    menuButton: "顔のメニュー",
    gridLabel: "顔の格子",
    previewLabel: "プレビュー",
    newRun: "新しい育成",
    openRun: "開く…",
    saveRun: "保存",
    older: "↑ 前の世代",
    newer: "↓ 次の世代",
    breed: "育成 (Enter)",
    breedingLabel: "育成:",
    breedingTip: "この育成の交配のしかた。新しい育成もこれで始まります。",
    modeGuided: "ガイド付き",
    modeClassic: "従来",
    modeNatural: "顔を自然に保つ",
    modeStatus: ["従来の育成", "顔を自然に保つ育成", "ガイド付き育成"],
    strength: "誇張:",
    strengthTip: "似顔絵の誇張: 平均の顔との違いを強めます。100 % は育てたままの顔、0 % は平均の顔です。プレビューと出力に効きます。",
    strengthUsed: (used) => `この顔は ${used} % までしか誇張できません (それ以上は顔が崩れます)`,
    locksTitle: "固定した特徴:",
    noLocks: {
      mouse: "なし (顔を右クリックして固定できます)",
      touch: "なし (顔を長押しして固定できます)",
      keys: "なし (Shift+F10 の顔のメニューで固定できます)",
    },
    unlock: "解除",
    unlockTip: (region) => `${region} の固定を解除します`,
    regionNames: ["頭の形", "目", "眉", "鼻", "口", "顔の線", "生え際", "髪の要素"],
    // A face as the program names it: generations from 0 (as counted everywhere), faces from 1
    // (as the run log numbers them).
    faceName: (g, p) => `${g}世代目の${p + 1}番`,
    faceNameLines: (g, p) => `${g}世代目\n${p + 1}番`,
    faceMenuTitle: (face) => `${face} のメニュー`,
    lockedElsewhere: (face) => `(今は ${face})`,
    groupsKept: (n) => `固定した特徴のうち ${n} か所は、顔の形が崩れないよう子の値のままにしました`,
    previewFace: (face) => `プレビュー: ${face}`,
    exportTitle: "顔の出力",
    exportFace: "プレビューの顔を出力",
    coloursTitle: "色の設定",
    resetColours: "最初の色に戻す",
    colourNames: ["線", "髪", "肌", "黒目", "目の光", "白目", "眉", "唇", "口の中", "背景"],
    marks: (n) => `選択：${n}`,
    exported: (face) => `出力した顔: ${face}`,
    // The parts of a face's lineage line (evolution/LineageParts.h) by their phrase.
    lineage: {
      "starting-face": () => "最初の顔",
      "copy-of": (p) => `${p.faces[0]} のコピー`,
      "kept-copy-of": (p) => `${p.faces[0]} のコピー (自然な顔を保つため)`,
      // Parents that repeat (fewer than three faces marked) are named once, as the program does.
      "crossover-of": (p, styles) => {
        const parents = distinctParents(p);
        if (!styles && parents.length === 1 && p.faces[3] === parents[0]) return `${parents[0]} どうしの交叉`;
        if (!styles && parents.length === 2) return `${parents[0]}・${parents[1]} の交叉 (生え際は ${p.faces[3]})`;
        return styles
          ? `${p.faces[0]}・${p.faces[1]}・${p.faces[2]} の交叉 (生え際は ${p.faces[3]}、その髪型の種類は ${styles})`
          : `${p.faces[0]}・${p.faces[1]}・${p.faces[2]} の交叉 (生え際は ${p.faces[3]})`;
      },
      "hair-of": (p) => `、髪は ${p.faces[0]} から`,
      "mutated": () => "、突然変異あり",
      "bred-again": (p) => `、自然な顔を保つため ${p.number} 回育て直し`,
      "locked-from": (p, _, region) => `、${region} は ${p.faces[0]} から固定`,
    },
    // The core's messages by their code; %1, %2 are the arguments in the order text, number,
    // reason, system reason (those the message takes).
    messages: {
      ...LOAD_MESSAGES,
      "output-done": "顔情報を出力しました",
      "picture-write-failed": "画像ファイルの保存に失敗しました",
      "output-folder-missing": "出力フォルダがありません。顔情報は出力されませんでした",
      "text-open-failed": "テキストファイルopenに失敗しました",
      "text-close-failed": "テキストファイルcloseに失敗しました",
      "generation-limit": "許容された世代数を超えました",
      "last-generation": "これが最後の世代です",
      "run-file-save-failed": "「%1」の保存に失敗しました（%2）",
      "run-file-open-failed": "「%1」を開けませんでした（%2）",
      "run-file-too-large": "「%1」は大きすぎて開けません（%2 MB を超えるファイルは系列ファイルでも履歴ファイルでもありません）",
      "not-a-run-file": "「%1」は系列ファイルでも履歴ファイルでもありません",
      "run-file-newer": "「%1」はこの版より新しい系列ファイルです（形式 %2）。開けません",
      "run-file-damaged": "「%1」は壊れています：%2",
      "run-log-refused": "「%1」は履歴ファイルとして読めません：%2",
      "cut-short": "途中で切れているか、書式が崩れています",
      "bad-entry": "項目「%1」がないか、値が正しくありません",
      "entry-twice": "項目「%1」が二度あります",
      "too-many-values": "系列ファイルが持つより多くの値や深い入れ子があります",
      "marks-out-of-range": "第%1世代の選択に範囲外の個体があります",
      "marks-twice": "第%1世代の選択に同じ個体が二度あります",
      "start-faces-unreadable": "最初の顔が読み込めません（%1）",
      "step-not-repeated": "第%1世代の交配が保存されたとおりに再現できません",
      "not-shift-jis": "Shift-JIS の文字として読めない部分があります",
      "log-first-lines": "最初の二行が履歴の形ではありません",
      "log-heading-missing": "第%1世代の見出しがありません",
      "log-time-wrong": "第%1世代の時間が履歴の書く形ではありません",
      "log-marks-unreadable": "第%1世代の選択が読めません",
      "log-record-unreadable": "第%1世代の個体が読めません",
      "log-marks-wrong": "第%1世代の選択に範囲外か重複した個体があります",
      "log-last-output-unreadable": "最後に出力した個体が読めません",
      "log-last-output-out-of-range": "最後に出力した個体が範囲外です",
      "log-extra-lines": "最後の世代の後に余分な行があります",
      "log-cannot-breed": "第%1世代を交配できません",
      "in-data-file": "ファイル: %1",
      "data-file-unopened": "ファイル: %1（%2）",
      "output-file-failed": "%1: %2。出力フォルダの七つのファイルはどれも置き換えていません",
    },
  },
  en: {
    title: "Mimic — breed cartoon faces",
    hints: {
      mouse: "Double-click faces to mark them as parents, press Enter to breed the next generation. Right-click a face for its menu (lock, export, family); right double-click exports it. Keys: arrows, Home and End pick a face, Space marks, Ctrl+E exports, Shift+F10 opens the menu, Ctrl+Z undoes.",
      touch: "Tap a face to preview it, double-tap to mark it as a parent, then tap Breed. Long-press a face or tap its ⋯ button for its menu (mark, lock, export, family).",
      keys: "Arrows, Home, End and Tab pick a face, Space marks it, Enter breeds, Up and Down browse generations. Ctrl+E exports, Shift+F10 or the Menu key opens the face menu, Ctrl+Z and Ctrl+Y undo and redo, Escape comes back to the grid.",
    },
    undo: "Undo",
    redo: "Redo",
    undoTip: "Undo (Ctrl+Z)",
    redoTip: "Redo (Ctrl+Y)",
    gridName: (g, face, marked) => `The 24 faces of generation ${g}; the focus is on ${face}${marked ? ", marked" : ""}`,
    faceMenuFor: (face) => `Menu of ${face}`,
    markFace: "Mark as parent",
    exportThis: "Export this face",
    familyOf: "Show its family…",
    lockHeading: "Lock this face's features:",
    nothingMarked: {
      mouse: "Nothing is marked yet: double-click the faces to breed from.",
      touch: "Nothing is marked yet: double-tap the faces to breed from, or use a long press's menu.",
      keys: "Nothing is marked yet: pick a face with the arrows and press Space to mark it.",
    },
    listFull: "No more faces can be marked in this generation (48 at most).",
    runBack: "The previous run is back.",
    emptyFile: (name) => `“${name}” is empty; the run is unchanged.`,
    opened: (name) => `Opened “${name}”.`,
    openedUndoable: (name) => `Opened “${name}”. Undo brings the previous run back.`,
    newRunUndoable: "A new run has started. Undo brings the previous run back.",
    storage: {
      refused: "This browser does not let the page keep data, so a reload will lose this run. Save it to a file to keep it.",
      full: "The browser's storage is full, so the latest changes are not kept for a reload. Save the run to a file to keep it.",
    },
    otherTab: "Another tab changed this run. Going on here replaces that tab's changes.",
    reload: "Reload",
    updateReady: "A new version is ready.",
    exportReady: (face) => `Exported ${face}: save the files below.`,
    familyTitle: (face) => `Family of ${face}`,
    familyHint: "Choose a face to show its generation.",
    generationLabel: (g) => `Generation ${g}`,
    familyFace: (face) => `${face} (shows its generation)`,
    close: "Close",
    menuButton: "Face menu",
    gridLabel: "Faces",
    previewLabel: "Preview",
    newRun: "New run",
    openRun: "Open…",
    saveRun: "Save",
    older: "↑ Older",
    newer: "↓ Newer",
    breed: "Breed (Enter)",
    breedingLabel: "Breeding:",
    breedingTip: "How this run breeds; new runs start with it too.",
    modeGuided: "Guided",
    modeClassic: "Classic",
    modeNatural: "Keep faces natural",
    modeStatus: ["Classic breeding", "Breeding that keeps faces natural", "Guided breeding"],
    strength: "Exaggeration:",
    strengthTip: "Caricature strength: how far the face is pushed away from the average face. 100 % is the face as bred, 0 % the average face. Applies to the preview and to exports.",
    strengthUsed: (used) => `This face can only be exaggerated up to ${used} % (beyond that it would break).`,
    locksTitle: "Locked features:",
    noLocks: {
      mouse: "None (right-click a face to lock its features).",
      touch: "None (long-press a face to lock its features).",
      keys: "None (lock features from a face's menu: Shift+F10).",
    },
    unlock: "Unlock",
    unlockTip: (region) => `Unlock the ${region.toLowerCase()}`,
    regionNames: ["Head shape", "Eyes", "Brows", "Nose", "Mouth", "Face lines", "Hairline",
                  "Hair elements"],
    faceName: (g, p) => `generation ${g}, face ${p + 1}`,
    faceNameLines: (g, p) => `generation ${g}\nface ${p + 1}`,
    faceMenuTitle: (face) => `Menu of ${face}`,
    lockedElsewhere: (face) => `(now ${face})`,
    groupsKept: (n) => `${n} locked ${n === 1 ? "group was" : "groups were"} left as bred so that the faces stay whole.`,
    previewFace: (face) => `Preview: ${face}`,
    exportTitle: "Export",
    exportFace: "Export the face shown",
    coloursTitle: "Colours",
    resetColours: "Back to the start colours",
    colourNames: ["Lines", "Hair", "Skin", "Iris", "Eye highlight", "Eye white", "Brows", "Lips",
                  "Mouth inside", "Background"],
    marks: (n) => `Marked: ${n}`,
    exported: (face) => `Exported ${face}`,
    lineage: {
      "starting-face": () => "starting face",
      "copy-of": (p) => `copy of ${p.faces[0]}`,
      "kept-copy-of": (p) => `copy of ${p.faces[0]} (to keep faces natural)`,
      "crossover-of": (p, styles) => {
        const parents = distinctParents(p);
        if (!styles && parents.length === 1 && p.faces[3] === parents[0]) return `crossover of ${parents[0]} with itself`;
        if (!styles && parents.length === 2) return `crossover of ${parents[0]} and ${parents[1]} (hairline from ${p.faces[3]})`;
        return styles
          ? `crossover of ${p.faces[0]}, ${p.faces[1]} and ${p.faces[2]} (hairline from ${p.faces[3]}, its styles from ${styles})`
          : `crossover of ${p.faces[0]}, ${p.faces[1]} and ${p.faces[2]} (hairline from ${p.faces[3]})`;
      },
      "hair-of": (p) => `, hair from ${p.faces[0]}`,
      "mutated": () => ", mutated",
      "bred-again": (p) => `, bred again ${p.number} ${p.number === 1 ? "time" : "times"} to keep faces natural`,
      "locked-from": (p, _, region) => `, ${region} locked to ${p.faces[0]}`,
    },
    messages: {
      ...LOAD_MESSAGES,
      "output-done": "The face was exported.",
      "picture-write-failed": "A picture could not be written.",
      "output-folder-missing": "The output folder does not exist. The face was not exported.",
      "text-open-failed": "A text file could not be opened.",
      "text-close-failed": "A text file could not be written.",
      "generation-limit": "The run has reached the last generation it can hold.",
      "last-generation": "This is the last generation.",
      "run-file-save-failed": "Could not save “%1” (%2).",
      "run-file-open-failed": "Could not open “%1” (%2).",
      "run-file-too-large": "“%1” is too large to open: no run file or run log is larger than %2 MB.",
      "not-a-run-file": "“%1” is neither a run file nor a run log.",
      "run-file-newer": "“%1” is a run file of a newer version (format %2) and cannot be opened.",
      "run-file-damaged": "“%1” is damaged: %2.",
      "run-log-refused": "“%1” cannot be read as a run log: %2.",
      "cut-short": "it is cut short or its layout is broken",
      "bad-entry": "the entry “%1” is missing or has a wrong value",
      "entry-twice": "the entry “%1” is there twice",
      "too-many-values": "it holds more values or deeper nesting than a run file has",
      "marks-out-of-range": "the marks of generation %1 name a face out of range",
      "marks-twice": "the marks of generation %1 name the same face twice",
      "start-faces-unreadable": "the starting faces cannot be read (%1)",
      "step-not-repeated": "generation %1 does not breed again as it was saved",
      "not-shift-jis": "part of it cannot be read as Shift-JIS text",
      "log-first-lines": "its first two lines are not those of a run log",
      "log-heading-missing": "the heading of generation %1 is missing",
      "log-time-wrong": "the time of generation %1 is not as a run log writes it",
      "log-marks-unreadable": "the marks of generation %1 cannot be read",
      "log-record-unreadable": "a face of generation %1 cannot be read",
      "log-marks-wrong": "the marks of generation %1 name a face out of range or twice",
      "log-last-output-unreadable": "the last exported face cannot be read",
      "log-last-output-out-of-range": "the last exported face is out of range",
      "log-extra-lines": "there are extra lines after the last generation",
      "log-cannot-breed": "generation %1 cannot be bred",
      "in-data-file": "in %1",
      "data-file-unopened": "%1: %2",
      "output-file-failed": "%1: %2; none of the seven files in the output folder was replaced",
    },
  },
};

export function chooseLanguage(search, languages) {
  const asked = new URLSearchParams(search).get("lang");
  if (asked === "ja" || asked === "en") return asked;
  return (languages[0] || "").toLowerCase().startsWith("ja") ? "ja" : "en";
}

// A message of the module's (see mimic_take_messages) in the texts' language: its text with the
// arguments and its reason, worded in turn, put in at once, so that a "%2" in a file name stays.
export function messageText(texts, message) {
  const pattern = texts.messages[message.code];
  if (pattern === undefined) return message.code;
  const args = [];
  if ("text" in message) args.push(message.text);
  if ("number" in message) args.push(String(message.number));
  if ("reason" in message) args.push(messageText(texts, message.reason));
  if ("error" in message) args.push(message.error);
  return pattern.replace(/%([1-9])/g, (whole, n) => (n <= args.length ? args[n - 1] : whole));
}

// A face's lineage line from the module's parts (see mimic_lineage): the styles' own face is
// said inside the crossover's words, as the program says it.
export function lineageText(texts, parts) {
  // The module says a face as "G:P" (both from 0); the page names it as the program does.
  const named = (gp) => {
    const [g, p] = String(gp).split(":").map(Number);
    return Number.isInteger(g) && Number.isInteger(p) ? texts.faceName(g, p) : gp;
  };
  let text = "";
  for (let i = 0; i < parts.length; ++i) {
    const part = { ...parts[i], faces: (parts[i].faces ?? []).map(named) };
    if (part.phrase === "styles-of") continue;
    const styles = parts[i + 1]?.phrase === "styles-of" ? named(parts[i + 1].faces[0]) : null;
    const words = texts.lineage[part.phrase];
    text += words ? words(part, styles, texts.regionNames[part.region]) : part.phrase;
  }
  return text;
}

// What went well and what only informs; every other message of the core is a failure, which
// the page shows as an error.
const DONE = new Set(["output-done"]);
const NOTES = new Set(["last-generation"]);
export const isFailure = (message) => !DONE.has(message.code) && !NOTES.has(message.code);

export function textsFor(language) {
  return TEXTS[language];
}

// English status line with the counts the Japanese one (made by the module) shows.
export function englishStatus(newest, viewed) {
  return `Generations bred so far: ${newest}    Viewing generation: ${viewed}`;
}
