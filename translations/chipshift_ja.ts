<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>chipshift::MainWindow</name>
    <message>
        <source>Chipshift マップチップ</source>
        <translation>Chipshift マップチップ</translation>
    </message>
    <message>
        <source>Chipshift キャラチップ</source>
        <translation>Chipshift キャラチップ</translation>
    </message>
    <message>
        <source>一つのファイルを処理する</source>
        <translation>一つのファイルを処理する</translation>
    </message>
    <message>
        <source>フォルダー内一括処理をする</source>
        <translation>フォルダー内一括処理をする</translation>
    </message>
    <message>
        <source>変換元のファイル(&amp;L):</source>
        <translation>変換元のファイル(&amp;L):</translation>
    </message>
    <message>
        <source>変換元のフォルダ(&amp;L):</source>
        <translation>変換元のフォルダ(&amp;L):</translation>
    </message>
    <message>
        <source>保存先のフォルダ(&amp;S):</source>
        <translation>保存先のフォルダ(&amp;S):</translation>
    </message>
    <message>
        <source>変換開始(&amp;S)</source>
        <translation>変換開始(&amp;S)</translation>
    </message>
    <message>
        <source>中止(&amp;C)</source>
        <translation>中止(&amp;C)</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>待機中</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>フォルダを選んで下さい</source>
        <translation>フォルダを選んで下さい</translation>
    </message>
    <message>
        <source>PNG書出し・圧縮: </source>
        <translation>PNG書出し・圧縮: </translation>
    </message>
    <message>
        <source>(自作)</source>
        <translation>(自作)</translation>
    </message>
    <message>
        <source>PNG読込み: </source>
        <translation>PNG読込み: </translation>
    </message>
    <message>
        <source>展開・チェックサム: </source>
        <translation>展開・チェックサム: </translation>
    </message>
    <message>
        <source>画面: </source>
        <translation>画面: </translation>
    </message>
    <message>
        <source>対応しているﾌｧｲﾙ(*.bmp:*.png)</source>
        <translation>対応しているﾌｧｲﾙ(*.bmp:*.png)</translation>
    </message>
    <message>
        <source>Windowsﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)</source>
        <translation>Windowsﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)</translation>
    </message>
    <message>
        <source>PortableNetworkGraphic(*.png)</source>
        <translation>PortableNetworkGraphic(*.png)</translation>
    </message>
    <message>
        <source>XYZ(*.xyz)</source>
        <translation>XYZ(*.xyz)</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ(*.*)</source>
        <translation>すべてのﾌｧｲﾙ(*.*)</translation>
    </message>
    <message>
        <source>an unexpected error ended this action</source>
        <translation>予期しないエラーのため、この操作を中断しました</translation>
    </message>
    <message>
        <source>プレビュー(&amp;P)</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>書き出される画像をウィンドウの下に表示します</source>
        <translation>書き出される画像をウィンドウの下に表示します</translation>
    </message>
    <message>
        <source>結果を開く(&amp;O)</source>
        <translation>結果を開く(&amp;O)</translation>
    </message>
    <message>
        <source>書き出した先のフォルダを開きます: %1</source>
        <translation>書き出した先のフォルダを開きます: %1</translation>
    </message>
    <message>
        <source>ファイルマネージャーでフォルダを開けませんでした: %1</source>
        <translation>ファイルマネージャーでフォルダを開けませんでした: %1</translation>
    </message>
</context>
<context>
    <name>chipshift::PreviewPane</name>
    <message>
        <source>1ビット パレット</source>
        <translation>1ビット パレット</translation>
    </message>
    <message>
        <source>4ビット パレット</source>
        <translation>4ビット パレット</translation>
    </message>
    <message>
        <source>8ビット パレット</source>
        <translation>8ビット パレット</translation>
    </message>
    <message>
        <source>16ビット (5-5-5)</source>
        <translation>16ビット (5-5-5)</translation>
    </message>
    <message>
        <source>16ビット (5-6-5)</source>
        <translation>16ビット (5-6-5)</translation>
    </message>
    <message>
        <source>24ビット</source>
        <translation>24ビット</translation>
    </message>
    <message>
        <source>32ビット</source>
        <translation>32ビット</translation>
    </message>
    <message>
        <source>%1 から %2 個のファイルが書き出されます (変換開始を押すまで何も書き出しません)</source>
        <translation>%1 から %2 個のファイルが書き出されます (変換開始を押すまで何も書き出しません)</translation>
    </message>
    <message>
        <source>変換元のファイルを選ぶと、書き出される画像をここに表示します</source>
        <translation>変換元のファイルを選ぶと、書き出される画像をここに表示します</translation>
    </message>
    <message>
        <source>ファイルがありません: %1</source>
        <translation>ファイルがありません: %1</translation>
    </message>
    <message>
        <source>bmpかpngのファイルではありません: %1</source>
        <translation>bmpかpngのファイルではありません: %1</translation>
    </message>
    <message>
        <source>読み込めません: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>サイズが違います: %1 x %2 (%3 x %4 の画像が必要です)</source>
        <translation>サイズが違います: %1 x %2 (%3 x %4 の画像が必要です)</translation>
    </message>
    <message>
        <source>画像が大きすぎます: %1 x %2 (%3 x %4 の画像が必要です)</source>
        <translation>画像が大きすぎます: %1 x %2 (%3 x %4 の画像が必要です)</translation>
    </message>
    <message>
        <source>変換できません: %1</source>
        <translation>変換できません: %1</translation>
    </message>
    <message>
        <source>2倍で表示(&amp;Z)</source>
        <translation>2倍で表示(&amp;Z)</translation>
    </message>
    <message>
        <source>プレビューは「一つのファイルを処理する」で表示されます</source>
        <translation>プレビューは「一つのファイルを処理する」で表示されます</translation>
    </message>
    <message>
        <source>プレビューを作成中: %1</source>
        <translation>プレビューを作成中: %1</translation>
    </message>
    <message>
        <source>変換元: %1</source>
        <translation>変換元: %1</translation>
    </message>
    <message>
        <source>テンプレート: %1</source>
        <translation>テンプレート: %1</translation>
    </message>
    <message>
        <source>テンプレートがありません: %1</source>
        <translation>テンプレートがありません: %1</translation>
    </message>
</context>
</TS>
