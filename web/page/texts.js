// The page's texts in Japanese and English, and the choice between them by the browser's
// language (?lang=ja or ?lang=en overrides it).

const TEXTS = {
  ja: {
    newRun: "新しい育成",
    openRun: "開く…",
    saveRun: "保存",
    older: "↑ 前の世代",
    newer: "↓ 次の世代",
    breed: "育成 (Enter)",
    guard: "顔を自然に保つ",
    hint: "ダブルクリックで親を選び、Enter で次の世代を育てます。右ダブルクリックでその顔を出力します。右クリック (キーボードでは Shift+F10) で顔の特徴を固定できます。",
    strength: "誇張:",
    strengthTip: "似顔絵の誇張: 平均の顔との違いを強めます。100 % は育てたままの顔、0 % は平均の顔です。プレビューと出力に効きます。",
    strengthUsed: (used) => `この顔は ${used} % までしか誇張できません (それ以上は顔が崩れます)`,
    locksTitle: "固定した特徴:",
    noLocks: "なし (顔を右クリックして固定できます)",
    unlock: "解除",
    unlockTip: (region) => `${region} の固定を解除します`,
    regionNames: ["頭の形", "目", "眉", "鼻", "口", "顔の線", "生え際", "髪の要素"],
    faceMenuTitle: (face) => `顔 ${face} の特徴を固定`,
    lockedElsewhere: (face) => `(今は ${face})`,
    groupsKept: (n) => `固定した特徴のうち ${n} か所は、顔の形が崩れないよう子の値のままにしました`,
    previewFace: (face) => `プレビュー: 顔 ${face}（世代:位置）`,
    exportTitle: "顔の出力",
    exportFace: "右の顔を出力",
    coloursTitle: "色の設定",
    resetColours: "最初の色に戻す",
    colourNames: ["線", "髪", "肌", "黒目", "目の光", "白目", "眉", "唇", "口の中", "背景"],
    marks: (n) => `選択：${n}`,
    confirmNew: "今の育成を捨てて最初からやり直しますか？",
    openFailed: "",  // the module's message says it
    exported: (g, p) => `出力した顔 ${g}:${p}（世代:位置）`,
    messages: {},
  },
  en: {
    newRun: "New run",
    openRun: "Open…",
    saveRun: "Save",
    older: "↑ Older",
    newer: "↓ Newer",
    breed: "Breed (Enter)",
    guard: "Keep faces natural",
    hint: "Double-click faces to mark them as parents, press Enter to breed the next generation. Right double-click a face to export it. Right-click a face (Shift+F10 from the keyboard) to lock its features.",
    strength: "Exaggeration:",
    strengthTip: "Caricature strength: how far the face is pushed away from the average face. 100 % is the face as bred, 0 % the average face. Applies to the preview and to exports.",
    strengthUsed: (used) => `This face can only be exaggerated up to ${used} % (beyond that it would break).`,
    locksTitle: "Locked features:",
    noLocks: "None (right-click a face to lock its features).",
    unlock: "Unlock",
    unlockTip: (region) => `Unlock the ${region.toLowerCase()}`,
    regionNames: ["Head shape", "Eyes", "Brows", "Nose", "Mouth", "Face lines", "Hairline",
                  "Hair elements"],
    faceMenuTitle: (face) => `Lock features of face ${face}`,
    lockedElsewhere: (face) => `(now ${face})`,
    groupsKept: (n) => `${n} locked ${n === 1 ? "group was" : "groups were"} left as bred so that the faces stay whole.`,
    previewFace: (face) => `Preview: face ${face} (generation:position)`,
    exportTitle: "Export",
    exportFace: "Export the face shown",
    coloursTitle: "Colours",
    resetColours: "Back to the start colours",
    colourNames: ["Lines", "Hair", "Skin", "Iris", "Eye highlight", "Eye white", "Brows", "Lips",
                  "Mouth inside", "Background"],
    marks: (n) => `Marked: ${n}`,
    confirmNew: "Discard this run and start again from generation 0?",
    openFailed: "Could not open the run file: ",
    exported: (g, p) => `Exported face ${g}:${p} (generation:position)`,
    // The core's messages, by their Japanese text.
    messages: {
      "許容された世代数を超えました": "The run has reached the last generation it can hold.",
      "これが最後の世代です": "This is the last generation.",
      "顔情報を出力しました": "The face was exported.",
      "画像ファイルの保存に失敗しました": "A picture could not be written.",
      "テキストファイルopenに失敗しました": "A text file could not be opened.",
      "テキストファイルcloseに失敗しました": "A text file could not be written.",
    },
  },
};

export function chooseLanguage(search, languages) {
  const asked = new URLSearchParams(search).get("lang");
  if (asked === "ja" || asked === "en") return asked;
  return (languages[0] || "").toLowerCase().startsWith("ja") ? "ja" : "en";
}

export function textsFor(language) {
  return TEXTS[language];
}

// English status line with the counts the Japanese one (made by the module) shows.
export function englishStatus(newest, viewed) {
  return `Generations bred so far: ${newest}    Viewing generation: ${viewed}`;
}
