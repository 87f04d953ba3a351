<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CChild1View</name>
    <message>
        <source>この顔をファイルに書き出す(&amp;E)...</source>
        <translation>&amp;Export This Face As...</translation>
    </message>
    <message>
        <source>この顔の家系を見る(&amp;F)...</source>
        <translation>Show This Face&apos;s &amp;Family...</translation>
    </message>
    <message>
        <source>この顔の特徴を固定(&amp;L)</source>
        <translation>&amp;Lock This Face&apos;s Features</translation>
    </message>
    <message>
        <source>この顔をコピー(&amp;C)</source>
        <translation>&amp;Copy This Face</translation>
    </message>
    <message>
        <source>%1 — %2世代目</source>
        <translation>%1 — generation %2</translation>
    </message>
</context>
<context>
    <name>CChild2View</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <source>%1 への変更を保存しますか?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存しない(&amp;N)</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>ツール バー</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>次のウィンドウ枠</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>前のウィンドウ枠</source>
        <translation>Previous Pane</translation>
    </message>
    <message>
        <source>最近使ったファイル(&amp;R)</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>顔の読み込み元: %1
書き出し先: %2
系列ファイル: %3</source>
        <translation>Starting faces from: %1
Exports to: %2
Run files in: %3</translation>
    </message>
    <message>
        <source>
書き出し先はコマンド行の --output で指定されています。</source>
        <translation>
The export folder was given on the command line with --output.</translation>
    </message>
    <message>
        <source>
Data フォルダのあるフォルダで起動したので、そこの Data と Output を使います（Output は作られません）。</source>
        <translation>
Started in a folder that holds Data, so its Data and Output folders are used (Output is not created).</translation>
    </message>
    <message>
        <source>
書き出し先のフォルダは初めての書き出しで作られます。</source>
        <translation>
The export folder is created on the first export.</translation>
    </message>
    <message>
        <source>いま使っているフォルダ:
</source>
        <translation>Folders in use:
</translation>
    </message>
    <message>
        <source>
ここでの設定は、Data フォルダのないフォルダから --output なしで起動したときに使われます。</source>
        <translation>
The setting here counts when the program starts in a folder without Data and without --output.</translation>
    </message>
    <message>
        <source>次の世代の親として選んだ顔の数 (最大 %1)</source>
        <translation>Faces marked as parents of the next generation (at most %1)</translation>
    </message>
    <message>
        <source>メニュー バー</source>
        <translation>Menu Bar</translation>
    </message>
    <message>
        <source>選択した顔: %1</source>
        <translation>Marked: %1</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>ガイド付き育成</source>
        <translation>Guided breeding</translation>
    </message>
    <message>
        <source>従来の育成</source>
        <translation>Classic breeding</translation>
    </message>
    <message>
        <source>顔を自然に保つ育成</source>
        <translation>Classic, keeping faces natural</translation>
    </message>
    <message>
        <source>この系列の育成方法 (育成メニューで変更)</source>
        <translation>How this run breeds (change it in the Breeding menu)</translation>
    </message>
    <message>
        <source>「%1」に印刷しました</source>
        <translation>Printed into %1</translation>
    </message>
</context>
<context>
    <name>CMimicApp</name>
    <message>
        <source>設定ファイル「%1」は通常のファイルでないか大きすぎるため、読みません。今回の設定は保存されません
</source>
        <translation>The settings file &quot;%1&quot; is not an ordinary file or is too large, so it is not read; this session&apos;s settings will not be kept
</translation>
    </message>
</context>
<context>
    <name>CMimicDoc</name>
    <message>
        <source> 現在までにかかった世代数：%1世代，&#x3000;現在閲覧している世代：%2世代目</source>
        <translation> Generations bred so far: %1,   generation shown: %2</translation>
    </message>
    <message>
        <source>固定した特徴のうち %1 か所は、顔の形が崩れないよう子の値のままにしました</source>
        <translation>%1 of the locked features kept the child&apos;s own values so that the face stays whole.</translation>
    </message>
    <message>
        <source>「%1」に書き出せませんでした: %2</source>
        <translation>Could not write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>線</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>髪</source>
        <translation>hair</translation>
    </message>
    <message>
        <source>肌</source>
        <translation>skin</translation>
    </message>
    <message>
        <source>黒目</source>
        <translation>iris</translation>
    </message>
    <message>
        <source>目の光</source>
        <translation>eye highlight</translation>
    </message>
    <message>
        <source>白目</source>
        <translation>eye white</translation>
    </message>
    <message>
        <source>眉</source>
        <translation>eyebrows</translation>
    </message>
    <message>
        <source>唇</source>
        <translation>lips</translation>
    </message>
    <message>
        <source>口の中</source>
        <translation>inside of the mouth</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>background</translation>
    </message>
    <message>
        <source>世代の上限に達しました。これより先の世代は作れません</source>
        <translation>This is the last generation allowed; no further generation can be bred</translation>
    </message>
    <message>
        <source>世代の上限 (%1世代) まで、あと %2 世代です</source>
        <translation>%2 generations left before the limit (generation %1)</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>親にする顔が選ばれていません。ダブルクリックかスペース キーで顔を選んでから Enter を押してください</source>
        <translation>No face is marked as a parent. Mark faces by double-clicking them or with the Space key, then press Enter</translation>
    </message>
    <message>
        <source>色の設定 - %1</source>
        <translation>Colour of the %1</translation>
    </message>
    <message>
        <source>「%1」に書き出しました</source>
        <translation>Written to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>顔情報を %1 に出力しました</source>
        <translation>Face information written to %1</translation>
    </message>
    <message>
        <source>顔をクリップボードにコピーしました</source>
        <translation>Face copied to the clipboard</translation>
    </message>
    <message>
        <source>顔情報は出力されませんでした</source>
        <translation>The face was not exported</translation>
    </message>
</context>
<context>
    <name>CPreferencesDlg</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>書き出し先のフォルダ</source>
        <translation>Export Folder</translation>
    </message>
    <message>
        <source>ピクチャ フォルダの Mimic（初めての書き出しで作られます）</source>
        <translation>Mimic in the Pictures folder (created on the first export)</translation>
    </message>
    <message>
        <source>次のフォルダ（すでにあるフォルダ）:</source>
        <translation>This folder (it must exist already):</translation>
    </message>
    <message>
        <source>参照(&amp;B)...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CaricaturePanel</name>
    <message>
        <source>誇張(&amp;K):</source>
        <translation>E&amp;xaggeration:</translation>
    </message>
    <message>
        <source>似顔絵の誇張: 平均の顔との違いを強めます。100 % は育てたままの顔、0 % は平均の顔です。プレビューと出力に効きます。</source>
        <translation>Caricature: strengthens how the face differs from the average face. 100 % is the face as bred, 0 % the average face. Applies to the preview and to exports.</translation>
    </message>
    <message>
        <source>固定した特徴:</source>
        <translation>Locked features:</translation>
    </message>
    <message>
        <source>解除</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>%1 の固定を解除します</source>
        <translation>Unlock the %1</translation>
    </message>
    <message>
        <source>この顔は %1 % までしか誇張できません (それ以上は顔が崩れます)</source>
        <translation>This face can be exaggerated only up to %1 % (beyond that it breaks)</translation>
    </message>
    <message>
        <source>なし (顔を右クリックするか、選んだ顔で Shift+F10 を押して固定できます)</source>
        <translation>None (right-click a face, or press Shift+F10 on the focused one, to lock its features)</translation>
    </message>
</context>
<context>
    <name>ExportAsDialog</name>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>BMP 画像 (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG 画像 (*.jpg *.jpeg)</source>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>SVG 線画 (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>拡張子が .png .bmp .jpg .svg .pdf のどれでもありません</source>
        <translation>The extension is none of .png .bmp .jpg .svg .pdf</translation>
    </message>
    <message>
        <source>顔をファイルに書き出す</source>
        <translation>Export Face As</translation>
    </message>
    <message>
        <source> ピクセル</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>大きさ(&amp;Z):</source>
        <translation>Si&amp;ze:</translation>
    </message>
    <message>
        <source>なめらかな輪郭(&amp;M)</source>
        <translation>S&amp;mooth edges</translation>
    </message>
    <message>
        <source>PNG、BMP、JPEG の絵を輪郭をなめらかにして描きます (SVG と PDF は線画のまま)</source>
        <translation>Draws PNG, BMP and JPEG pictures with smooth edges (SVG and PDF stay line drawings)</translation>
    </message>
</context>
<context>
    <name>FaceRegion</name>
    <message>
        <source>頭の形</source>
        <translation>Head Shape</translation>
    </message>
    <message>
        <source>目</source>
        <translation>Eyes</translation>
    </message>
    <message>
        <source>眉</source>
        <translation>Brows</translation>
    </message>
    <message>
        <source>鼻</source>
        <translation>Nose</translation>
    </message>
    <message>
        <source>口</source>
        <translation>Mouth</translation>
    </message>
    <message>
        <source>顔の線</source>
        <translation>Face Lines</translation>
    </message>
    <message>
        <source>生え際</source>
        <translation>Hairline</translation>
    </message>
    <message>
        <source>髪の要素</source>
        <translation>Hair Parts</translation>
    </message>
    <message>
        <source>最初の顔</source>
        <translation>starting face</translation>
    </message>
    <message>
        <source>%1 のコピー</source>
        <translation>copy of %1</translation>
    </message>
    <message>
        <source>%1 のコピー (自然な顔を保つため)</source>
        <translation>copy of %1 (to keep faces natural)</translation>
    </message>
    <message>
        <source>%1・%2・%3 の交叉 (生え際は %4)</source>
        <translation>crossover of %1, %2 and %3 (hairline from %4)</translation>
    </message>
    <message>
        <source>、突然変異あり</source>
        <translation>, mutated</translation>
    </message>
    <message>
        <source>%1・%2・%3 の交叉 (生え際は %4、その髪型の種類は %5)</source>
        <translation>crossover of %1, %2 and %3 (hairline from %4, its styles from %5)</translation>
    </message>
    <message>
        <source>、%1 は %2 から固定</source>
        <translation>, %1 locked to %2</translation>
    </message>
    <message>
        <source>、髪は %1 から</source>
        <translation>, hair from %1</translation>
    </message>
    <message>
        <source>、自然な顔を保つため %1 回育て直し</source>
        <translation>, bred again %1 times to keep faces natural</translation>
    </message>
    <message>
        <source>%1・%2 の交叉 (生え際は %3)</source>
        <translation>crossover of %1 and %2 (hairline from %3)</translation>
    </message>
    <message>
        <source>%1 どうしの交叉</source>
        <translation>crossover of %1 with itself</translation>
    </message>
    <message>
        <source>%1世代目の%2番</source>
        <translation>generation %1, face %2</translation>
    </message>
    <message>
        <source>%1世代目
%2番</source>
        <translation>generation %1
face %2</translation>
    </message>
</context>
<context>
    <name>FamilyWindow</name>
    <message>
        <source>家系 - %1</source>
        <translation>Family of %1</translation>
    </message>
    <message>
        <source>上が新しい世代です。線は顔から親へ、茶色の線は生え際をもらった親へ (破線は生え際だけをもらった顔へ)、青い点線は固定した特徴をもらった顔へ引いてあります。顔にマウスを置くと作られ方を、クリックするとその世代を表示します。</source>
        <translation>Newer generations are at the top. Lines lead from each face to its parents; brown ones to the parent its hairline came from (dashed: to a face that gave only the hairline), dotted blue ones to the face a locked feature came from. Point at a face to see how it was made; click it to show its generation.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>マニュアルが見つかりません:
%1</source>
        <translation>The manual was not found:
%1</translation>
    </message>
    <message>
        <source>Mimic マニュアル</source>
        <translation>Mimic Manual</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>最近使ったファイル(&amp;R)</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ツール バー(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ステータス バー(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>育成(&amp;B)</source>
        <translation>&amp;Breeding</translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>設定(&amp;O)...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報 Mimic(&amp;A)...</source>
        <translation>&amp;About Mimic...</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>顔をファイルに書き出す(&amp;E)...</source>
        <translation>&amp;Export Face As...</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>線の色変更(&amp;L)</source>
        <translation>&amp;Line Colour</translation>
    </message>
    <message>
        <source>髪の色変更(&amp;I)</source>
        <translation>Ha&amp;ir Colour</translation>
    </message>
    <message>
        <source>顔内部の色変更(&amp;A)</source>
        <translation>F&amp;ace Colours</translation>
    </message>
    <message>
        <source>肌(&amp;S)</source>
        <translation>&amp;Skin</translation>
    </message>
    <message>
        <source>目(&amp;E)</source>
        <translation>&amp;Eyes</translation>
    </message>
    <message>
        <source>黒目(&amp;I)</source>
        <translation>&amp;Iris</translation>
    </message>
    <message>
        <source>目の光(&amp;H)</source>
        <translation>&amp;Highlight</translation>
    </message>
    <message>
        <source>白目(&amp;W)</source>
        <translation>&amp;White</translation>
    </message>
    <message>
        <source>眉(&amp;B)</source>
        <translation>&amp;Brows</translation>
    </message>
    <message>
        <source>口(&amp;M)</source>
        <translation>&amp;Mouth</translation>
    </message>
    <message>
        <source>唇(&amp;L)</source>
        <translation>&amp;Lips</translation>
    </message>
    <message>
        <source>口の中(&amp;I)</source>
        <translation>&amp;Inside</translation>
    </message>
    <message>
        <source>背景の色変更(&amp;G)</source>
        <translation>Back&amp;ground Colour</translation>
    </message>
    <message>
        <source>最初の色に戻す(&amp;R)</source>
        <translation>&amp;Reset Colours</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>顔情報を出力(&amp;D)</source>
        <translation>Output Face &amp;Data</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>選択/選択解除(&amp;M)</source>
        <translation>&amp;Mark/Unmark</translation>
    </message>
    <message>
        <source>選択をすべて解除(&amp;L)</source>
        <translation>C&amp;lear All Marks</translation>
    </message>
    <message>
        <source>ひとつ前の世代を表示(&amp;P)</source>
        <translation>&amp;Previous Generation</translation>
    </message>
    <message>
        <source>ひとつ後の世代を表示(&amp;N)</source>
        <translation>&amp;Next Generation</translation>
    </message>
    <message>
        <source>次の世代を作る(&amp;G)</source>
        <translation>Breed the Next &amp;Generation</translation>
    </message>
    <message>
        <source>ウィンドウ(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>並べて表示(&amp;T)</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>重ねて表示(&amp;C)</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>次のウィンドウ(&amp;N)</source>
        <translation>&amp;Next Window</translation>
    </message>
    <message>
        <source>前のウィンドウ(&amp;P)</source>
        <translation>&amp;Previous Window</translation>
    </message>
    <message>
        <source>次のウィンドウ枠(&amp;A)</source>
        <translation>Next P&amp;ane</translation>
    </message>
    <message>
        <source>マニュアル(&amp;M)</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>印刷プレビュー(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>顔をなめらかに描く(&amp;M)</source>
        <translation>S&amp;mooth Faces</translation>
    </message>
    <message>
        <source>顔をコピー(&amp;C)</source>
        <translation>&amp;Copy Face</translation>
    </message>
    <message>
        <source>ガイド付き育成(&amp;U)</source>
        <translation>G&amp;uided Breeding</translation>
    </message>
    <message>
        <source>従来の育成(&amp;C)</source>
        <translation>&amp;Classic Breeding</translation>
    </message>
    <message>
        <source>顔を自然に保つ育成(&amp;K)</source>
        <translation>Classic, &amp;Keeping Faces Natural</translation>
    </message>
</context>
<context>
    <name>PhotoReferencePane</name>
    <message>
        <source>特徴点(&amp;K)</source>
        <translation>&amp;Landmarks</translation>
    </message>
    <message>
        <source>写真から見つけた68の特徴点を重ねて表示します</source>
        <translation>Shows the 68 landmarks found in the photo over it</translation>
    </message>
    <message>
        <source>似顔絵を重ねる(&amp;D)</source>
        <translation>Overlay &amp;drawing</translation>
    </message>
    <message>
        <source>写真に合わせた似顔絵を写真の上に重ねて表示します</source>
        <translation>Shows the face fitted to the photo over the photo</translation>
    </message>
    <message>
        <source>写真の肌と髪の色を使う(&amp;U)</source>
        <translation>&amp;Use the photo's skin and hair colours</translation>
    </message>
    <message>
        <source>この実行の肌の色と髪の色を写真から取った色にします</source>
        <translation>Sets this run's skin and hair colours to those sampled from the photo</translation>
    </message>
    <message>
        <source>写真</source>
        <translation>Photo</translation>
    </message>
</context>
<context>
    <name>PhotoRunStarter</name>
    <message>
        <source>写真から新規作成(&amp;W)...</source>
        <translation>Ne&amp;w Run from Photo...</translation>
    </message>
    <message>
        <source>写真の顔を第0世代にして新しい実行を始めます</source>
        <translation>Starts a new run whose generation 0 is the face in a photo</translation>
    </message>
    <message>
        <source>写真から新規作成</source>
        <translation>New Run from Photo</translation>
    </message>
    <message>
        <source>写真 (*.jpg *.jpeg *.png);;すべてのファイル (*)</source>
        <translation>Photos (*.jpg *.jpeg *.png);;All files (*)</translation>
    </message>
    <message>
        <source>写真の顔を探しています...</source>
        <translation>Looking for the face in the photo...</translation>
    </message>
    <message>
        <source>顔の特徴点のモデルを読み込んでいます...</source>
        <translation>Loading the face landmark model...</translation>
    </message>
    <message>
        <source>%1番目の顔 (幅 %2 ピクセル、左から %3)</source>
        <translation>Face %1 (%2 pixels wide, %3 from the left)</translation>
    </message>
    <message>
        <source>写真に %1 人の顔があります。どの顔から始めますか?</source>
        <translation>The photo shows %1 faces. Which one should the run start from?</translation>
    </message>
</context>
<context>
    <name>RunMessage</name>
    <message>
        <source>顔情報を出力しました</source>
        <translation>The face was exported.</translation>
    </message>
    <message>
        <source>画像ファイルの保存に失敗しました</source>
        <translation>A picture could not be written.</translation>
    </message>
    <message>
        <source>出力フォルダがありません。顔情報は出力されませんでした</source>
        <translation>The output folder does not exist. The face was not exported.</translation>
    </message>
    <message>
        <source>テキストファイルopenに失敗しました</source>
        <translation>A text file could not be opened.</translation>
    </message>
    <message>
        <source>テキストファイルcloseに失敗しました</source>
        <translation>A text file could not be written.</translation>
    </message>
    <message>
        <source>許容された世代数を超えました</source>
        <translation>The run has reached the last generation it can hold.</translation>
    </message>
    <message>
        <source>これが最後の世代です</source>
        <translation>This is the last generation.</translation>
    </message>
    <message>
        <source>途中で切れているか、書式が崩れています</source>
        <translation>it is cut short or its layout is broken</translation>
    </message>
    <message>
        <source>Shift-JIS の文字として読めない部分があります</source>
        <translation>part of it cannot be read as Shift-JIS text</translation>
    </message>
    <message>
        <source>最初の二行が履歴の形ではありません</source>
        <translation>its first two lines are not those of a run log</translation>
    </message>
    <message>
        <source>最後に出力した個体が読めません</source>
        <translation>the last exported face cannot be read</translation>
    </message>
    <message>
        <source>最後に出力した個体が範囲外です</source>
        <translation>the last exported face is out of range</translation>
    </message>
    <message>
        <source>最後の世代の後に余分な行があります</source>
        <translation>there are extra lines after the last generation</translation>
    </message>
    <message>
        <source>「%1」の保存に失敗しました（%2）</source>
        <translation>Could not save &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>「%1」を開けませんでした（%2）</source>
        <translation>Could not open &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>「%1」は系列ファイルでも履歴ファイルでもありません</source>
        <translation>&quot;%1&quot; is neither a run file nor a run log.</translation>
    </message>
    <message>
        <source>「%1」はこの版より新しい系列ファイルです（形式 %2）。開けません</source>
        <translation>&quot;%1&quot; is a run file of a newer version (format %2) and cannot be opened.</translation>
    </message>
    <message>
        <source>「%1」は壊れています：%2</source>
        <translation>&quot;%1&quot; is damaged: %2.</translation>
    </message>
    <message>
        <source>「%1」は履歴ファイルとして読めません：%2</source>
        <translation>&quot;%1&quot; cannot be read as a run log: %2.</translation>
    </message>
    <message>
        <source>項目「%1」がないか、値が正しくありません</source>
        <translation>the entry &quot;%1&quot; is missing or has a wrong value</translation>
    </message>
    <message>
        <source>第%1世代の選択に範囲外の個体があります</source>
        <translation>the marks of generation %1 name a face out of range</translation>
    </message>
    <message>
        <source>第%1世代の選択に同じ個体が二度あります</source>
        <translation>the marks of generation %1 name the same face twice</translation>
    </message>
    <message>
        <source>最初の顔が読み込めません（%1）</source>
        <translation>the starting faces cannot be read (%1)</translation>
    </message>
    <message>
        <source>第%1世代の交配が保存されたとおりに再現できません</source>
        <translation>generation %1 does not breed again as it was saved</translation>
    </message>
    <message>
        <source>第%1世代の見出しがありません</source>
        <translation>the heading of generation %1 is missing</translation>
    </message>
    <message>
        <source>第%1世代の選択が読めません</source>
        <translation>the marks of generation %1 cannot be read</translation>
    </message>
    <message>
        <source>第%1世代の個体が読めません</source>
        <translation>a face of generation %1 cannot be read</translation>
    </message>
    <message>
        <source>第%1世代の選択に範囲外か重複した個体があります</source>
        <translation>the marks of generation %1 name a face out of range or twice</translation>
    </message>
    <message>
        <source>第%1世代を交配できません</source>
        <translation>generation %1 cannot be bred</translation>
    </message>
    <message>
        <source>can&apos;t open face data file</source>
        <translation>can&apos;t open face data file</translation>
    </message>
    <message>
        <source>can&apos;t get face feature points</source>
        <translation>can&apos;t get face feature points</translation>
    </message>
    <message>
        <source>can&apos;t get face flag</source>
        <translation>can&apos;t get face flag</translation>
    </message>
    <message>
        <source>can&apos;t read face data file: its lines end in CR only (use LF or CR LF)</source>
        <translation>can&apos;t read face data file: its lines end in CR only (use LF or CR LF)</translation>
    </message>
    <message>
        <source>can&apos;t open haegiwa data file</source>
        <translation>can&apos;t open haegiwa data file</translation>
    </message>
    <message>
        <source>can&apos;t get haegiwa feature points</source>
        <translation>can&apos;t get haegiwa feature points</translation>
    </message>
    <message>
        <source>can&apos;t get haegiwa flag</source>
        <translation>can&apos;t get haegiwa flag</translation>
    </message>
    <message>
        <source>can&apos;t read haegiwa data file: its lines end in CR only (use LF or CR LF)</source>
        <translation>can&apos;t read haegiwa data file: its lines end in CR only (use LF or CR LF)</translation>
    </message>
    <message>
        <source>can&apos;t open kamiyouso data file</source>
        <translation>can&apos;t open kamiyouso data file</translation>
    </message>
    <message>
        <source>can&apos;t get kamiyouso feature points</source>
        <translation>can&apos;t get kamiyouso feature points</translation>
    </message>
    <message>
        <source>can&apos;t get kamiyouso flag</source>
        <translation>can&apos;t get kamiyouso flag</translation>
    </message>
    <message>
        <source>can&apos;t read kamiyouso data file: its lines end in CR only (use LF or CR LF)</source>
        <translation>can&apos;t read kamiyouso data file: its lines end in CR only (use LF or CR LF)</translation>
    </message>
    <message>
        <source>「%1」は大きすぎて開けません（%2 MB を超えるファイルは系列ファイルでも履歴ファイルでもありません）</source>
        <translation>&quot;%1&quot; is too large to open: no run file or run log is larger than %2 MB.</translation>
    </message>
    <message>
        <source>項目「%1」が二度あります</source>
        <translation>the entry &quot;%1&quot; is there twice</translation>
    </message>
    <message>
        <source>系列ファイルが持つより多くの値や深い入れ子があります</source>
        <translation>it holds more values or deeper nesting than a run file has</translation>
    </message>
    <message>
        <source>第%1世代の時間が履歴の書く形ではありません</source>
        <translation>the time of generation %1 is not as a run log writes it</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>ファイル: %1（%2）</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2。出力フォルダの七つのファイルはどれも置き換えていません</source>
        <translation>%1: %2; none of the seven files in the output folder was replaced</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>表示されている顔集団が何世代目か</source>
        <translation>Generation of the faces shown</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>バージョン情報 Mimic</source>
        <translation>About Mimic</translation>
    </message>
    <message>
        <source>似顔絵を育てる対話型進化プログラム</source>
        <translation>Breeds cartoon portraits by interactive evolution</translation>
    </message>
    <message>
        <source>Mimic の系列 (*.mimic)</source>
        <translation>Mimic runs (*.mimic)</translation>
    </message>
    <message>
        <source>Mimic の系列 (*.mimic);;世代の記録 (Rireki.txt);;すべてのファイル (*)</source>
        <translation>Mimic runs (*.mimic);;Run logs (Rireki.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>新しい系列を始めます</source>
        <translation>Starts a new run</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>ファイルを選んで新しい系列を始めます</source>
        <translation>Opens a run from a file</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>文書を保存します</source>
        <translation>Saves the run</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>表示されている顔を印刷します</source>
        <translation>Prints the faces shown</translation>
    </message>
    <message>
        <source>顔をコピー</source>
        <translation>Copy Face</translation>
    </message>
    <message>
        <source>プレビューの顔を画像と SVG でクリップボードにコピーします</source>
        <translation>Copies the preview&apos;s face to the clipboard as a picture and as SVG</translation>
    </message>
    <message>
        <source>マニュアル</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>使い方の説明を表示します</source>
        <translation>Shows how to use the program</translation>
    </message>
    <message>
        <source>ガイド付き育成</source>
        <translation>Guided breeding</translation>
    </message>
    <message>
        <source>印を付けた顔の部分を組み合わせ、崩れた顔を出さずに少しずつ近づけます</source>
        <translation>Puts the marked faces&apos; parts together and moves step by step, never showing a broken face</translation>
    </message>
</context>
</TS>
