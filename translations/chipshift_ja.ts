<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: no display to open the window on; the command line works without one.</source>
        <extracomment>%1 the program&apos;s name</extracomment>
        <translation>%1: ウィンドウを開くディスプレイがありません。コマンドラインはディスプレイなしで使えます。</translation>
    </message>
    <message>
        <source>--folder is given twice</source>
        <translation>--folder が二度指定されています</translation>
    </message>
    <message>
        <source>--folder must come before the paths</source>
        <translation>--folder はパスより前に指定してください</translation>
    </message>
    <message>
        <source>%1 takes no other arguments</source>
        <extracomment>%1 the option (--help, --version)</extracomment>
        <translation>%1 はほかの引数を取りません</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (put -- before a path that begins with &quot;-&quot;)</source>
        <extracomment>%1 the argument as given</extracomment>
        <translation>不明なオプション「%1」です (「-」で始まるパスの前には -- を置いてください)</translation>
    </message>
    <message>
        <source>missing %1 and TARGET_FOLDER</source>
        <extracomment>%1 SOURCE_FILE or SOURCE_FOLDER, as in the usage</extracomment>
        <translation>%1 と TARGET_FOLDER がありません</translation>
    </message>
    <message>
        <source>missing TARGET_FOLDER after &quot;%1&quot;</source>
        <extracomment>%1 the one path given</extracomment>
        <translation>「%1」の後に TARGET_FOLDER がありません</translation>
    </message>
    <message>
        <source>too many paths: %1 given, two expected (%2 and TARGET_FOLDER)</source>
        <extracomment>%1 the number of paths, %2 SOURCE_FILE or SOURCE_FOLDER</extracomment>
        <translation>パスが多すぎます: %1 個指定されていますが、必要なのは 2 個です (%2 と TARGET_FOLDER)</translation>
    </message>
    <message>
        <source>--lang: this build has no translations</source>
        <translation>--lang: このビルドには翻訳がありません</translation>
    </message>
    <message>
        <source>--lang takes %1</source>
        <extracomment>%1 the languages there are (&quot;en or ja&quot;)</extracomment>
        <translation>--lang に指定できるのは %1 です</translation>
    </message>
    <message>
        <source>%1: passed over: %2</source>
        <extracomment>%1 the entry of the folder, %2 the reason</extracomment>
        <translation>%1: スキップ: %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, a sheet is %3 x %4</source>
        <extracomment>%1 x %2 the size found, %3 x %4 the size of a sheet</extracomment>
        <translation>%1 x %2 ピクセルです (シートは %3 x %4)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>no extension (only %1 are read)</source>
        <extracomment>%1 the extensions read</extracomment>
        <translation>拡張子がありません (読み込むのは %1 のみ)</translation>
    </message>
    <message>
        <source>extension &quot;%1&quot; (only %2 are read)</source>
        <extracomment>%1 the entry&apos;s extension, %2 the extensions read</extracomment>
        <translation>拡張子「%1」です (読み込むのは %2 のみ)</translation>
    </message>
    <message>
        <source>an output would replace the source file %1</source>
        <extracomment>%1 the source file</extracomment>
        <translation>出力が変換元ファイル %1 を上書きしてしまいます</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: %1 all before, %2 the last</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Items of a list before the last: %1 all before, %2 the next</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices: %1 all before, %2 the last</extracomment>
        <translation>%1 か %2</translation>
    </message>
    <message>
        <source>%1: %2 entry: %3 converted, %4 passed over, %5</source>
        <extracomment>%1 the program&apos;s name, %2 the number of entries (1), %3 converted, %4 passed over, %5 how it ended</extracomment>
        <translation>%1: %2 件: 変換 %3 件、スキップ %4 件、%5</translation>
    </message>
    <message>
        <source>%1: %2 entries: %3 converted, %4 passed over, %5</source>
        <extracomment>%1 the program&apos;s name, %2 the number of entries, %3 converted, %4 passed over, %5 how it ended</extracomment>
        <translation>%1: %2 件: 変換 %3 件、スキップ %4 件、%5</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>stopped early by %1 (%2 left)</source>
        <extracomment>%1 the signal (&quot;Ctrl-C (SIGINT)&quot;, &quot;SIGTERM&quot;), %2 the number of entries left</extracomment>
        <translation>%1 で途中停止 (残り %2 件)</translation>
    </message>
    <message>
        <source>stopped early: no target folder (%1 left)</source>
        <extracomment>%1 the number of entries left</extracomment>
        <translation>途中停止: 変換先フォルダがありません (残り %1 件)</translation>
    </message>
    <message>
        <source>stopped early by an error (%1 left)</source>
        <extracomment>%1 the number of entries left</extracomment>
        <translation>エラーで途中停止 (残り %1 件)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>%1 the signal&apos;s number</extracomment>
        <translation>シグナル %1</translation>
    </message>
    <message>
        <source>--template needs a FILE (write --template=FILE for a name that begins with &quot;-&quot;)</source>
        <translation>--template には FILE が必要です (「-」で始まる名前は --template=FILE と書いてください)</translation>
    </message>
    <message>
        <source>--template needs a FILE</source>
        <translation>--template には FILE が必要です</translation>
    </message>
    <message>
        <source>--template is given twice</source>
        <translation>--template が二度指定されています</translation>
    </message>
    <message>
        <source>--transparent is given twice</source>
        <translation>--transparent が二度指定されています</translation>
    </message>
    <message>
        <source>--transparent=%1: a colour is six hexadecimal digits, RRGGBB</source>
        <extracomment>%1 the colour as given</extracomment>
        <translation>--transparent=%1: 色は 16 進数 6 桁 (RRGGBB) で指定してください</translation>
    </message>
    <message>
        <source>no palette entry 0 to take the key colour from (name it: --transparent=RRGGBB)</source>
        <translation>透過色にするパレットの 0 番がありません (色を指定してください: --transparent=RRGGBB)</translation>
    </message>
    <message>
        <source>--dry-run needs --folder</source>
        <translation>--dry-run には --folder が必要です</translation>
    </message>
    <message>
        <source>an output would replace an output of %1, converted before it</source>
        <extracomment>%1 the earlier entry of the folder whose outputs would be replaced</extracomment>
        <translation>出力が先に変換した %1 の出力を上書きしてしまいます</translation>
    </message>
    <message>
        <source>%1 (a dry run: nothing was written)</source>
        <extracomment>%1 the summary line of the folder run</extracomment>
        <translation>%1 (ドライラン: 何も書き出していません)</translation>
    </message>
    <message>
        <source>--lang LANGUAGE (%1) shows the texts in that language whatever the locale
says; a locale without a translation gets English, the C locale the original
texts.
</source>
        <extracomment>%1 the languages there are (&quot;en or ja&quot;). Keep the line breaks.</extracomment>
        <translation>--lang LANGUAGE (%1) で、ロケールにかかわらずその言語で表示します。
翻訳のないロケールでは英語、C ロケールでは元のテキストになります。
</translation>
    </message>
    <message>
        <source>%1: not converted: %2</source>
        <extracomment>%1 the source file, %2 the reason</extracomment>
        <translation>%1: 変換しません: %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 why a sheet was not converted, %2 the likely fix</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>that is the size of a character sheet: convert it with %1</source>
        <extracomment>%1 the program that converts character sheets</extracomment>
        <translation>キャラチップの大きさです: %1 で変換してください</translation>
    </message>
    <message>
        <source>that is the size of a map chipset: convert it with %1</source>
        <extracomment>%1 the program that converts map chipsets</extracomment>
        <translation>マップチップの大きさです: %1 で変換してください</translation>
    </message>
    <message>
        <source>extensions are matched exactly, in lower case: name it %1</source>
        <extracomment>%1 the file&apos;s name with its extension in lower case</extracomment>
        <translation>拡張子は小文字で正確に照合します: 名前を %1 にしてください</translation>
    </message>
    <message>
        <source>%1: file not found</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: ファイルが見つかりません</translation>
    </message>
    <message>
        <source>%1: a folder, not a file; put --folder before it to convert every sheet in it</source>
        <extracomment>%1 the folder given as SOURCE_FILE</extracomment>
        <translation>%1: ファイルではなくフォルダです。中のシートをすべて変換するには、前に --folder を置いてください</translation>
    </message>
    <message>
        <source>%1: a file, not a folder; leave out --folder to convert it alone</source>
        <extracomment>%1 the file given as SOURCE_FOLDER</extracomment>
        <translation>%1: フォルダではなくファイルです。このファイルだけを変換するには --folder を外してください</translation>
    </message>
    <message>
        <source>%1: folder not found</source>
        <extracomment>%1 the folder</extracomment>
        <translation>%1: フォルダが見つかりません</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 the path given as a folder</extracomment>
        <translation>%1: フォルダではありません</translation>
    </message>
    <message>
        <source>%1: an output would replace this source file; give another TARGET_FOLDER</source>
        <extracomment>%1 the source file</extracomment>
        <translation>%1: 出力がこの変換元ファイルを上書きします。別の TARGET_FOLDER を指定してください</translation>
    </message>
    <message>
        <source>%1: %2 entry: %3 converted, %4 passed over, %6 failed, %5</source>
        <extracomment>%1 the program&apos;s name, %2 the number of entries (1), %3 converted, %4 passed over, %6 failed, %5 how it ended</extracomment>
        <translation>%1: %2 件: 変換 %3 件、スキップ %4 件、失敗 %6 件、%5</translation>
    </message>
    <message>
        <source>%1: %2 entries: %3 converted, %4 passed over, %6 failed, %5</source>
        <extracomment>%1 the program&apos;s name, %2 the number of entries, %3 converted, %4 passed over, %6 failed, %5 how it ended</extracomment>
        <translation>%1: %2 件: 変換 %3 件、スキップ %4 件、失敗 %6 件、%5</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2</source>
        <extracomment>%1 the program&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>%1: 標準出力に書き込めません: %2</translation>
    </message>
    <message>
        <source>Usage:
  %1                                   open the window
  %1 SHEET_FILE                        open the window with the sheet&apos;s preview
  %1 SOURCE_FILE TARGET_FOLDER         convert one sheet
  %1 --folder SOURCE_FOLDER TARGET_FOLDER
%4convert every %2 of a folder
  %1 --folder --keep-going SOURCE_FOLDER TARGET_FOLDER
%4the same, going on after a file that cannot be read
%4or written (exit status 2 when there was one)
  %1 --dry-run --folder SOURCE_FOLDER TARGET_FOLDER
%4say what the folder run would do, writing nothing
  %1 --template FILE ...               any of the above with FILE as the template
  %1 --transparent[=RRGGBB] ...        a conversion with the key colour made transparent
  %1 --help                            show this text
  %1 --version                         show the version

Put -- before the two paths when a path begins with &quot;-&quot;.
The template is the first of these that exists, looked for at every load:
the FILE of --template (alone, when given); moto.bmp beside the program;
the user&apos;s own $XDG_CONFIG_HOME/chipshift/moto.bmp (else
~/.config/chipshift/moto.bmp); the installed default
../share/chipshift/moto.bmp from the program&apos;s folder.
--transparent alone takes a palette source&apos;s entry 0 as the key colour;
--transparent=RRGGBB names it. Outputs become transparent where their pixel
was copied from a key-coloured one.
%3Messages go to standard output. Standard error names the file or folder of a
message and the likely fix, and carries the errors, the running count of a
folder run, every entry it passes over (and why) and its closing summary.
A dry run exits as the run would have.
Ctrl-C (or SIGTERM, SIGHUP) during a folder run stops it after the sheet in work;
a second one, or one during a single-file run, stops it at once, removing the
file being written. Either way the program then dies by the signal, so that a
shell loop around it stops as well.

Exit status: 0 completed, 1 refused (the message says why), 2 error,
64 usage error (the first line says what was wrong),
128 + the signal&apos;s number (130 for Ctrl-C) stopped by a signal.
</source>
        <extracomment>%1 the program&apos;s name, %2 the extensions read (&quot;.png, .bmp and .xyz&quot;), %3 the line on --lang (or nothing), %4 the indentation of a description on a line of its own. Keep the options, the upper-case names and the columns.</extracomment>
        <translation>使い方:
  %1                                   ウィンドウを開く
  %1 SHEET_FILE                        シートのプレビューを表示してウィンドウを開く
  %1 SOURCE_FILE TARGET_FOLDER         シートを 1 枚変換する
  %1 --folder SOURCE_FOLDER TARGET_FOLDER
%4フォルダ内の %2 をすべて変換する
  %1 --folder --keep-going SOURCE_FOLDER TARGET_FOLDER
%4同じく変換し、読み書きできないファイルがあっても
%4続ける (あったときの終了ステータスは 2)
  %1 --dry-run --folder SOURCE_FOLDER TARGET_FOLDER
%4何も書き出さずに、フォルダ変換が何をするかを表示する
  %1 --template FILE ...               上のどれでも、FILE をテンプレートにして使う
  %1 --transparent[=RRGGBB] ...        透過色を透明にして変換する
  %1 --help                            この説明を表示する
  %1 --version                         バージョンを表示する

パスが「-」で始まるときは、二つのパスの前に -- を置いてください。
テンプレートは、次のうち最初に見つかったものを読み込みのたびに探して使います:
--template の FILE (指定したときはそれだけ)、プログラムと同じフォルダの moto.bmp、
ユーザーの $XDG_CONFIG_HOME/chipshift/moto.bmp (なければ
~/.config/chipshift/moto.bmp)、プログラムのフォルダから見た
../share/chipshift/moto.bmp にインストールされた既定のもの。
--transparent だけなら、パレットのある変換元のパレット 0 番を透過色とします。
--transparent=RRGGBB で色を指定できます。透過色のピクセルから写した
ピクセルが透明になります。
%3メッセージは標準出力に書き出します。標準エラー出力には、メッセージが指す
ファイルやフォルダの名前と考えられる対処、エラー、フォルダ変換の進み具合、
スキップした項目 (とその理由)、最後のまとめを書き出します。
ドライランは変換したときと同じ終了ステータスで終わります。
フォルダ変換の途中で Ctrl-C (または SIGTERM、SIGHUP) を受けると、作業中の
シートを仕上げてから止まります。二度目、または 1 ファイルの変換中に受けた
ときはすぐに止まり、書き込み中のファイルは削除します。どちらの場合も後始末の
あとそのシグナルで終了するので、プログラムを囲むシェルのループも止まります。

終了ステータス: 0 完了、1 変換せず (理由はメッセージのとおり)、2 エラー、
64 使い方の誤り (最初の行に何が誤りかを表示)、
128 + シグナル番号 (Ctrl-C なら 130) シグナルで停止。
</translation>
    </message>
    <message>
        <source>in %1, palette entry %2 of the template would be transparent and opaque at once</source>
        <extracomment>%1 the output file, %2 the template&apos;s palette entry (a number)</extracomment>
        <translation>%1 でテンプレートのパレット %2 番が透過と不透過の両方になります</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>cannot open %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file (a folder)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1 を読み込めません: 通常のファイルではありません (フォルダです)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file (a FIFO)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1 を読み込めません: 通常のファイルではありません (FIFO です)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file (a socket)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1 を読み込めません: 通常のファイルではありません (ソケットです)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file (a device)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1 を読み込めません: 通常のファイルではありません (デバイスです)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file (not a plain file)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1 を読み込めません: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot read %1: the file is too large for an image (%2 bytes, at most %3)</source>
        <extracomment>%1 the file, %2 its size, %3 the largest size</extracomment>
        <translation>%1 を読み込めません: 画像にしては大きすぎるファイルです (%2 バイト、上限 %3 バイト)</translation>
    </message>
    <message>
        <source>cannot read %1: not enough memory</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1 を読み込めません: メモリが足りません</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: the file does not begin with &quot;BM&quot;</source>
        <extracomment>%1 the file</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: ファイルが「BM」で始まっていません</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: file header cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: ファイルヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: bitmap header cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: ビットマップヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: unsupported bitmap header size %2</source>
        <extracomment>%1 the file, %2 the header size in bytes</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: ビットマップヘッダーのサイズ %2 には対応していません</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: unsupported 16-bit colour masks (only 5-5-5 and 5-6-5 are read)</source>
        <extracomment>%1 the file</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: この 16 ビットのカラーマスクには対応していません (読み込めるのは 5-5-5 と 5-6-5 のみ)</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: unsupported 32-bit colour masks (only 8-8-8 in the usual order is read)</source>
        <extracomment>%1 the file</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: この 32 ビットのカラーマスクには対応していません (読み込めるのは通常の並びの 8-8-8 のみ)</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: unsupported bit depth %2</source>
        <extracomment>%1 the file, %2 the bits per pixel</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: ビット深度 %2 には対応していません</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: invalid size %2 x %3</source>
        <extracomment>%1 the file, %2 x %3 the size</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: サイズ %2 x %3 は不正です</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: %2 compression needs %3 bits per pixel, the file has %4</source>
        <extracomment>%1 the file, %2 RLE8 or RLE4, %3 the bits per pixel needed, %4 those found</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: %2 圧縮には 1 ピクセル %3 ビットが必要ですが、このファイルは %4 ビットです</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: colour masks with %2 bits per pixel</source>
        <extracomment>%1 the file, %2 the bits per pixel</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: 1 ピクセル %2 ビットの画像にカラーマスクがあります</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: colour masks cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: カラーマスクが途中で切れています</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: unsupported compression %2</source>
        <extracomment>%1 the file, %2 the compression number</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: 圧縮形式 %2 には対応していません</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: colour table cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: カラーテーブルが途中で切れています</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: pixel data offset %2 points into the headers</source>
        <extracomment>%1 the file, %2 the offset in bytes</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: ピクセルデータの位置 %2 がヘッダーの中を指しています</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: pixel data offset %2 lies beyond the end of the file</source>
        <extracomment>%1 the file, %2 the offset in bytes</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: ピクセルデータの位置 %2 がファイルの終わりより後ろです</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: size %2 x %3 exceeds the limit of %4 pixels a side</source>
        <extracomment>%1 the file, %2 x %3 the size, %4 the largest side</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: サイズ %2 x %3 は上限の 1 辺 %4 ピクセルを超えています</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: pixel data cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>Windows ビットマップ %1 を読み込めません: ピクセルデータが途中で切れています</translation>
    </message>
    <message>
        <source>%1: not a PNG file (no PNG signature)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: PNG ファイルではありません (PNG のシグネチャがありません)</translation>
    </message>
    <message>
        <source>%1: PNG image data is damaged or ends early (chunk longer than the file)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: PNG の画像データが壊れているか途中で切れています (チャンクがファイルより長い)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file (%2)</source>
        <extracomment>%1 the file, %2 the PNG library&apos;s reason</extracomment>
        <translation>%1: 壊れた PNG ファイルです (%2)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file (file ends early)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: 壊れた PNG ファイルです (ファイルが途中で終わっています)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file (invalid header: %2)</source>
        <extracomment>%1 the file, %2 the PNG library&apos;s reason</extracomment>
        <translation>%1: 壊れた PNG ファイルです (ヘッダーが不正: %2)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file (no image data)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: 壊れた PNG ファイルです (画像データがありません)</translation>
    </message>
    <message>
        <source>%1: PNG image data is damaged or ends early (%2)</source>
        <extracomment>%1 the file, %2 the PNG library&apos;s reason</extracomment>
        <translation>%1: PNG の画像データが壊れているか途中で切れています (%2)</translation>
    </message>
    <message>
        <source>%1: PNG image data is damaged or ends early (file ends early)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: PNG の画像データが壊れているか途中で切れています (ファイルが途中で終わっています)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file after the image data (%2)</source>
        <extracomment>%1 the file, %2 the PNG library&apos;s reason</extracomment>
        <translation>%1: PNG ファイルの画像データより後ろが壊れています (%2)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file after the image data (file ends early)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: PNG ファイルの画像データより後ろが壊れています (ファイルが途中で終わっています)</translation>
    </message>
    <message>
        <source>%1: size %2 x %3 exceeds the limit of %4 pixels a side</source>
        <extracomment>%1 the file, %2 x %3 the size, %4 the largest side</extracomment>
        <translation>%1: サイズ %2 x %3 は上限の 1 辺 %4 ピクセルを超えています</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the file does not begin with &quot;XYZ1&quot;</source>
        <extracomment>%1 the file</extracomment>
        <translation>XYZ 画像 %1 を読み込めません: ファイルが「XYZ1」で始まっていません</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: header cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>XYZ 画像 %1 を読み込めません: ヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: invalid size %2 x %3</source>
        <extracomment>%1 the file, %2 x %3 the size</extracomment>
        <translation>XYZ 画像 %1 を読み込めません: サイズ %2 x %3 は不正です</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: size %2 x %3 exceeds the limit of %4 pixels a side</source>
        <extracomment>%1 the file, %2 x %3 the size, %4 the largest side</extracomment>
        <translation>XYZ 画像 %1 を読み込めません: サイズ %2 x %3 は上限の 1 辺 %4 ピクセルを超えています</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the decompressor could not be set up</source>
        <extracomment>%1 the file</extracomment>
        <translation>XYZ 画像 %1 を読み込めません: 展開の準備ができませんでした</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the compressed picture data is cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>XYZ 画像 %1 を読み込めません: 圧縮された画像データが途中で切れています</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the compressed picture data is damaged (it asks for a preset dictionary)</source>
        <extracomment>%1 the file</extracomment>
        <translation>XYZ 画像 %1 を読み込めません: 圧縮された画像データが壊れています (プリセット辞書を求めています)</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the compressed picture data is damaged (%2)</source>
        <extracomment>%1 the file, %2 the decompressor&apos;s reason</extracomment>
        <translation>XYZ 画像 %1 を読み込めません: 圧縮された画像データが壊れています (%2)</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the picture data inflates to more than the %2 bytes expected</source>
        <extracomment>%1 the file, %2 the number of bytes expected</extracomment>
        <translation>XYZ 画像 %1 を読み込めません: 画像データを展開すると、予定の %2 バイトを超えます</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the picture data inflates to %2 bytes instead of %3</source>
        <extracomment>%1 the file, %2 the number of bytes found, %3 those expected</extracomment>
        <translation>XYZ 画像 %1 を読み込めません: 画像データを展開すると %2 バイトしかなく、予定の %3 バイトに足りません</translation>
    </message>
    <message>
        <source>%1: cannot write PNG: the image holds more colours than its pixel format allows</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: PNG を書き出せません: 画像の色数がピクセル形式で表せる数を超えています</translation>
    </message>
    <message>
        <source>%1: cannot write an empty image as PNG</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: 空の画像は PNG として書き出せません</translation>
    </message>
    <message>
        <source>%1: cannot create the file (%2)</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1: ファイルを作成できません (%2)</translation>
    </message>
    <message>
        <source>%1: cannot write the file (%2)</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1: ファイルに書き込めません (%2)</translation>
    </message>
    <message>
        <source>%1: cannot replace the file (%2)</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1: ファイルを置き換えられません (%2)</translation>
    </message>
    <message>
        <source>%1: cannot write the file: the path names a folder</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: ファイルに書き込めません: パスがフォルダを指しています</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: it is read-only</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: ファイルを置き換えられません: 読み取り専用です</translation>
    </message>
    <message>
        <source>%1: cannot create the file: no target folder given</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: ファイルを作成できません: 変換先フォルダが指定されていません</translation>
    </message>
    <message>
        <source>no template moto.bmp found; looked for %1</source>
        <extracomment>%1 every place looked at, separated by commas</extracomment>
        <translation>テンプレート moto.bmp が見つかりません。探した場所: %1</translation>
    </message>
    <message>
        <source>%1: cannot write PNG: palette entry %2 would be transparent, but opaque pixels use it too</source>
        <extracomment>%1 the file, %2 the palette entry (a number)</extracomment>
        <translation>%1: PNG を書き出せません: パレット %2 番は透過になりますが、不透過のピクセルも使っています</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>PortableNetworkGraphic</source>
        <translation>PortableNetworkGraphic</translation>
    </message>
    <message>
        <source>Windowsﾋﾞｯﾄﾏｯﾌﾟ</source>
        <translation>Windowsﾋﾞｯﾄﾏｯﾌﾟ</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>ﾌｧｲﾙがありません</source>
        <translation>ﾌｧｲﾙがありません</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞがありません</source>
        <translation>ﾌｫﾙﾀﾞがありません</translation>
    </message>
    <message>
        <source>不正なサイズです。</source>
        <translation>不正なサイズです。</translation>
    </message>
    <message>
        <source>処理完了！</source>
        <translation>処理完了！</translation>
    </message>
    <message>
        <source>変換元ﾌｫﾙﾀﾞがありません</source>
        <translation>変換元ﾌｫﾙﾀﾞがありません</translation>
    </message>
    <message>
        <source>変換先ﾌｫﾙﾀﾞがありません</source>
        <translation>変換先ﾌｫﾙﾀﾞがありません</translation>
    </message>
    <message>
        <source>処理中...%1/%2</source>
        <extracomment>%1 the number of entries done, %2 the number of entries</extracomment>
        <translation>処理中...%1/%2</translation>
    </message>
    <message>
        <source>処理完了</source>
        <translation>処理完了</translation>
    </message>
    <message>
        <source>bmpもしくはpng以外対応してません。</source>
        <extracomment>%1 the extensions read (&quot;.png, .bmp and .xyz&quot;); the original text names none, a translation may</extracomment>
        <translation>bmpもしくはpng以外対応してません。</translation>
    </message>
    <message>
        <source>変換元ﾌｧｲﾙを上書きするため変換しません: %1</source>
        <extracomment>%1 the source file</extracomment>
        <translation>変換元ﾌｧｲﾙを上書きするため変換しません: %1</translation>
    </message>
    <message>
        <source>an unexpected error ended this action</source>
        <translation>予期しないエラーで処理が中断されました</translation>
    </message>
    <message>
        <source>%1: an unexpected error ended the reading</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: 予期しないエラーで読み込みが中断されました</translation>
    </message>
    <message>
        <source>an unexpected error ended the conversion</source>
        <translation>予期しないエラーで変換が中断されました</translation>
    </message>
    <message>
        <source>%1: a picture without a palette has no palette entry 0 to take the key colour from; name the colour as RRGGBB (--transparent=RRGGBB)</source>
        <extracomment>%1 the source file</extracomment>
        <translation>%1: パレットのない画像には透過色にするパレットの 0 番がありません。色を RRGGBB で指定してください (--transparent=RRGGBB)</translation>
    </message>
    <message>
        <source>%1: 先に変換した %2 の出力を上書きするため変換しません</source>
        <extracomment>%1 the entry passed over, %2 the earlier entry whose outputs it would replace</extracomment>
        <translation>%1: 先に変換した %2 の出力を上書きするため変換しません</translation>
    </message>
    <message>
        <source>%1: palette entry %2 of the template, where the key colour %3 goes, would be transparent, but other pixels of the output use it too; use a 24-bit template, or one whose palette holds %3 in an entry that no other pixel uses</source>
        <extracomment>%1 the output file, %2 the template&apos;s palette entry (a number), %3 the key colour as RRGGBB</extracomment>
        <translation>%1: 透過色 %3 が入るテンプレートのパレット %2 番は透過になりますが、書き出す画像のほかのピクセルもこの番号を使っています。24 ビットのテンプレートか、ほかのピクセルが使わない番号に %3 を持つパレットのテンプレートを使ってください</translation>
    </message>
</context>
<context>
    <name>WindowSettings</name>
    <message>
        <source>settings file %1 is not a regular file</source>
        <extracomment>%1 the settings file</extracomment>
        <translation>設定ファイル %1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>settings file %1 is larger than %2 bytes</source>
        <extracomment>%1 the settings file, %2 the largest size it may have</extracomment>
        <translation>設定ファイル %1 が %2 バイトを超えています</translation>
    </message>
    <message>
        <source>cannot read settings file %1: %2</source>
        <extracomment>%1 the settings file, %2 the system&apos;s reason</extracomment>
        <translation>設定ファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>settings file %1 cannot be understood</source>
        <extracomment>%1 the settings file, which is there but not in the form QSettings reads</extracomment>
        <translation>設定ファイル %1 の内容を読み取れません</translation>
    </message>
    <message>
        <source>%1: %2; the window starts with its default settings and will not save them</source>
        <extracomment>A line on standard error as the window opens. %1 the program, %2 one of the texts above that say why its settings were not read</extracomment>
        <translation>%1: %2。ウィンドウは既定の設定で開き、設定を保存しません</translation>
    </message>
</context>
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
        <extracomment>%1 the patterns of every format read (&quot;*.bmp, *.png, *.xyz&quot;)</extracomment>
        <translation>対応しているﾌｧｲﾙ(*.bmp:*.png)</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ(*.*)</source>
        <translation>すべてのﾌｧｲﾙ(*.*)</translation>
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
    <message>
        <source>変換元のファイルを選ぶ</source>
        <translation>変換元のファイルを選ぶ</translation>
    </message>
    <message>
        <source>変換元のフォルダを選ぶ</source>
        <translation>変換元のフォルダを選ぶ</translation>
    </message>
    <message>
        <source>保存先のフォルダを選ぶ</source>
        <translation>保存先のフォルダを選ぶ</translation>
    </message>
    <message>
        <source>状態: %1</source>
        <extracomment>%1 what the status line shows</extracomment>
        <translation>状態: %1</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 ピクセル)</source>
        <extracomment>%1 a file name, %2 and %3 its width and height in pixels</extracomment>
        <translation>%1 (%2 x %3 ピクセル)</translation>
    </message>
    <message>
        <source>%1(*%2)</source>
        <extracomment>%1 the format&apos;s name, %2 its extension (&quot;.bmp&quot;)</extracomment>
        <translation>%1(*%2)</translation>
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
    <message>
        <source>%1のファイルではありません: %3</source>
        <extracomment>%1 the extensions read as the original names them (&quot;bmp・png・xyz&quot;), %2 the same as choices (&quot;.bmp, .png or .xyz&quot;), %3 the file&apos;s name</extracomment>
        <translation>%1のファイルではありません: %3</translation>
    </message>
    <message>
        <source>%1、透過あり</source>
        <translation>%1、透過あり</translation>
    </message>
    <message>
        <source>透過色を透明にする(&amp;T)</source>
        <translation>透過色を透明にする(&amp;T)</translation>
    </message>
    <message>
        <source>変換元で透過色のピクセルから写したピクセルを、書き出す画像で透明にします</source>
        <translation>変換元で透過色のピクセルから写したピクセルを、書き出す画像で透明にします</translation>
    </message>
    <message>
        <source>パレット0番</source>
        <translation>パレット0番</translation>
    </message>
    <message>
        <source>透過色: 空欄ならパレットのある変換元のパレット 0 番、RRGGBB (16 進数 6 桁) ならその色</source>
        <translation>透過色: 空欄ならパレットのある変換元のパレット 0 番、RRGGBB (16 進数 6 桁) ならその色</translation>
    </message>
    <message>
        <source>透過色は RRGGBB (16 進数 6 桁) で指定してください: %1</source>
        <translation>透過色は RRGGBB (16 進数 6 桁) で指定してください: %1</translation>
    </message>
    <message>
        <source>%1 個のうち %2 個を変換し %3 個を飛ばしたあと、エラーで止まります (残り %4 個)</source>
        <extracomment>%1 the entries of the folder, %2 those converted, %3 those passed over, %4 those left</extracomment>
        <translation>%1 個のうち %2 個を変換し %3 個を飛ばしたあと、エラーで止まります (残り %4 個)</translation>
    </message>
    <message>
        <source>%1 個のうち %2 個を変換し %3 個を飛ばします (変換開始を押すまで何も書き出しません)</source>
        <extracomment>%1 the entries of the folder, %2 those converted, %3 those passed over</extracomment>
        <translation>%1 個のうち %2 個を変換し %3 個を飛ばします (変換開始を押すまで何も書き出しません)</translation>
    </message>
    <message>
        <source>変換元のフォルダを選ぶと、変換の予定をここに表示します</source>
        <translation>変換元のフォルダを選ぶと、変換の予定をここに表示します</translation>
    </message>
    <message>
        <source>変換の予定を作成中: %1</source>
        <translation>変換の予定を作成中: %1</translation>
    </message>
    <message>
        <source>ここで変換が止まります: %1</source>
        <translation>ここで変換が止まります: %1</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>bmp・png・xyzのファイルではありません</source>
        <translation>bmp・png・xyzのファイルではありません</translation>
    </message>
    <message>
        <source>変換の予定</source>
        <translation>変換の予定</translation>
    </message>
    <message>
        <source>透過色 (RRGGBB)</source>
        <translation>透過色 (RRGGBB)</translation>
    </message>
</context>
</TS>
