<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>chipshift::MainWindow</name>
    <message>
        <source>Chipshift マップチップ</source>
        <translation>Chipshift Map Chips</translation>
    </message>
    <message>
        <source>Chipshift キャラチップ</source>
        <translation>Chipshift Character Chips</translation>
    </message>
    <message>
        <source>一つのファイルを処理する</source>
        <translation>Convert one file</translation>
    </message>
    <message>
        <source>フォルダー内一括処理をする</source>
        <translation>Convert a whole folder</translation>
    </message>
    <message>
        <source>変換元のファイル(&amp;L):</source>
        <translation>Source &amp;file:</translation>
    </message>
    <message>
        <source>変換元のフォルダ(&amp;L):</source>
        <translation>Source &amp;folder:</translation>
    </message>
    <message>
        <source>保存先のフォルダ(&amp;S):</source>
        <translation>&amp;Target folder:</translation>
    </message>
    <message>
        <source>変換開始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>中止(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>待機中</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>フォルダを選んで下さい</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>PNG書出し・圧縮: </source>
        <translation>PNG writer: </translation>
    </message>
    <message>
        <source>(自作)</source>
        <translation>(in-house)</translation>
    </message>
    <message>
        <source>PNG読込み: </source>
        <translation>PNG reader: </translation>
    </message>
    <message>
        <source>展開・チェックサム: </source>
        <translation>Inflate, checksums: </translation>
    </message>
    <message>
        <source>画面: </source>
        <translation>Window: </translation>
    </message>
    <message>
        <source>対応しているﾌｧｲﾙ(*.bmp:*.png)</source>
        <translation>Supported pictures (*.bmp, *.png, *.xyz)</translation>
    </message>
    <message>
        <source>Windowsﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)</source>
        <translation>Windows bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>PortableNetworkGraphic(*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>XYZ(*.xyz)</source>
        <translation>XYZ pictures (*.xyz)</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ(*.*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>an unexpected error ended this action</source>
        <translation>An unexpected error ended this action.</translation>
    </message>
    <message>
        <source>プレビュー(&amp;P)</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>書き出される画像をウィンドウの下に表示します</source>
        <translation>Shows the pictures a conversion would write, below the window</translation>
    </message>
    <message>
        <source>結果を開く(&amp;O)</source>
        <translation>&amp;Open results</translation>
    </message>
    <message>
        <source>書き出した先のフォルダを開きます: %1</source>
        <translation>Opens the folder the last conversion wrote to: %1</translation>
    </message>
    <message>
        <source>ファイルマネージャーでフォルダを開けませんでした: %1</source>
        <translation>The file manager could not open the folder: %1</translation>
    </message>
</context>
<context>
    <name>chipshift::PreviewPane</name>
    <message>
        <source>1ビット パレット</source>
        <translation>1-bit palette</translation>
    </message>
    <message>
        <source>4ビット パレット</source>
        <translation>4-bit palette</translation>
    </message>
    <message>
        <source>8ビット パレット</source>
        <translation>8-bit palette</translation>
    </message>
    <message>
        <source>16ビット (5-5-5)</source>
        <translation>16-bit (5-5-5)</translation>
    </message>
    <message>
        <source>16ビット (5-6-5)</source>
        <translation>16-bit (5-6-5)</translation>
    </message>
    <message>
        <source>24ビット</source>
        <translation>24-bit</translation>
    </message>
    <message>
        <source>32ビット</source>
        <translation>32-bit</translation>
    </message>
    <message>
        <source>%1 から %2 個のファイルが書き出されます (変換開始を押すまで何も書き出しません)</source>
        <translation>%1 makes %2 files (nothing is written until you press Start)</translation>
    </message>
    <message>
        <source>変換元のファイルを選ぶと、書き出される画像をここに表示します</source>
        <translation>Choose a source file to see the pictures it makes here</translation>
    </message>
    <message>
        <source>ファイルがありません: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>bmpかpngのファイルではありません: %1</source>
        <translation>Not a .bmp, .png or .xyz file: %1</translation>
    </message>
    <message>
        <source>読み込めません: %1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
    <message>
        <source>サイズが違います: %1 x %2 (%3 x %4 の画像が必要です)</source>
        <translation>Wrong size: %1 x %2 (a sheet is %3 x %4)</translation>
    </message>
    <message>
        <source>画像が大きすぎます: %1 x %2 (%3 x %4 の画像が必要です)</source>
        <translation>Picture too large: %1 x %2 (a sheet is %3 x %4)</translation>
    </message>
    <message>
        <source>変換できません: %1</source>
        <translation>Cannot convert: %1</translation>
    </message>
    <message>
        <source>2倍で表示(&amp;Z)</source>
        <translation>&amp;Zoom 2x</translation>
    </message>
    <message>
        <source>プレビューは「一つのファイルを処理する」で表示されます</source>
        <translation>The preview works in “Convert one file” mode</translation>
    </message>
    <message>
        <source>プレビューを作成中: %1</source>
        <translation>Making the preview: %1</translation>
    </message>
    <message>
        <source>変換元: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>テンプレート: %1</source>
        <translation>Template: %1</translation>
    </message>
    <message>
        <source>テンプレートがありません: %1</source>
        <translation>No template found: %1</translation>
    </message>
</context>
</TS>
