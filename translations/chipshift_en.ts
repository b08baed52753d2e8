<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: no display to open the window on; the command line works without one.</source>
        <extracomment>%1 the program&apos;s name</extracomment>
        <translation>%1: no display to open the window on; the command line works without one.</translation>
    </message>
    <message>
        <source>--folder is given twice</source>
        <translation>--folder is given twice</translation>
    </message>
    <message>
        <source>--folder must come before the paths</source>
        <translation>--folder must come before the paths</translation>
    </message>
    <message>
        <source>%1 takes no other arguments</source>
        <extracomment>%1 the option (--help, --version)</extracomment>
        <translation>%1 takes no other arguments</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (put -- before a path that begins with &quot;-&quot;)</source>
        <extracomment>%1 the argument as given</extracomment>
        <translation>unknown option &quot;%1&quot; (put -- before a path that begins with &quot;-&quot;)</translation>
    </message>
    <message>
        <source>missing %1 and TARGET_FOLDER</source>
        <extracomment>%1 SOURCE_FILE or SOURCE_FOLDER, as in the usage</extracomment>
        <translation>missing %1 and TARGET_FOLDER</translation>
    </message>
    <message>
        <source>missing TARGET_FOLDER after &quot;%1&quot;</source>
        <extracomment>%1 the one path given</extracomment>
        <translation>missing TARGET_FOLDER after &quot;%1&quot;</translation>
    </message>
    <message>
        <source>too many paths: %1 given, two expected (%2 and TARGET_FOLDER)</source>
        <extracomment>%1 the number of paths, %2 SOURCE_FILE or SOURCE_FOLDER</extracomment>
        <translation>too many paths: %1 given, two expected (%2 and TARGET_FOLDER)</translation>
    </message>
    <message>
        <source>--lang: this build has no translations</source>
        <translation>--lang: this build has no translations</translation>
    </message>
    <message>
        <source>--lang takes %1</source>
        <extracomment>%1 the languages there are (&quot;en or ja&quot;)</extracomment>
        <translation>--lang takes %1</translation>
    </message>
    <message>
        <source>%1: passed over: %2</source>
        <extracomment>%1 the entry of the folder, %2 the reason</extracomment>
        <translation>%1: passed over: %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, a sheet is %3 x %4</source>
        <extracomment>%1 x %2 the size found, %3 x %4 the size of a sheet</extracomment>
        <translation>%1 x %2 pixels, a sheet is %3 x %4</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>no extension (only %1 are read)</source>
        <extracomment>%1 the extensions read</extracomment>
        <translation>no extension (only %1 are read)</translation>
    </message>
    <message>
        <source>extension &quot;%1&quot; (only %2 are read)</source>
        <extracomment>%1 the entry&apos;s extension, %2 the extensions read</extracomment>
        <translation>extension &quot;%1&quot; (only %2 are read)</translation>
    </message>
    <message>
        <source>an output would replace the source file %1</source>
        <extracomment>%1 the source file</extracomment>
        <translation>an output would replace the source file %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: %1 all before, %2 the last</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Items of a list before the last: %1 all before, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices: %1 all before, %2 the last</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1: %2 entry: %3 converted, %4 passed over, %5</source>
        <extracomment>%1 the program&apos;s name, %2 the number of entries (1), %3 converted, %4 passed over, %5 how it ended</extracomment>
        <translation>%1: %2 entry: %3 converted, %4 passed over, %5</translation>
    </message>
    <message>
        <source>%1: %2 entries: %3 converted, %4 passed over, %5</source>
        <extracomment>%1 the program&apos;s name, %2 the number of entries, %3 converted, %4 passed over, %5 how it ended</extracomment>
        <translation>%1: %2 entries: %3 converted, %4 passed over, %5</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>stopped early by %1 (%2 left)</source>
        <extracomment>%1 the signal (&quot;Ctrl-C (SIGINT)&quot;, &quot;SIGTERM&quot;), %2 the number of entries left</extracomment>
        <translation>stopped early by %1 (%2 left)</translation>
    </message>
    <message>
        <source>stopped early: no target folder (%1 left)</source>
        <extracomment>%1 the number of entries left</extracomment>
        <translation>stopped early: no target folder (%1 left)</translation>
    </message>
    <message>
        <source>stopped early by an error (%1 left)</source>
        <extracomment>%1 the number of entries left</extracomment>
        <translation>stopped early by an error (%1 left)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>%1 the signal&apos;s number</extracomment>
        <translation>signal %1</translation>
    </message>
    <message>
        <source>--template needs a FILE (write --template=FILE for a name that begins with &quot;-&quot;)</source>
        <translation>--template needs a FILE (write --template=FILE for a name that begins with &quot;-&quot;)</translation>
    </message>
    <message>
        <source>--template needs a FILE</source>
        <translation>--template needs a FILE</translation>
    </message>
    <message>
        <source>--template is given twice</source>
        <translation>--template is given twice</translation>
    </message>
    <message>
        <source>--transparent is given twice</source>
        <translation>--transparent is given twice</translation>
    </message>
    <message>
        <source>--transparent=%1: a colour is six hexadecimal digits, RRGGBB</source>
        <extracomment>%1 the colour as given</extracomment>
        <translation>--transparent=%1: a colour is six hexadecimal digits, RRGGBB</translation>
    </message>
    <message>
        <source>no palette entry 0 to take the key colour from (name it: --transparent=RRGGBB)</source>
        <translation>no palette entry 0 to take the key colour from (name it: --transparent=RRGGBB)</translation>
    </message>
    <message>
        <source>--dry-run needs --folder</source>
        <translation>--dry-run needs --folder</translation>
    </message>
    <message>
        <source>an output would replace an output of %1, converted before it</source>
        <extracomment>%1 the earlier entry of the folder whose outputs would be replaced</extracomment>
        <translation>an output would replace an output of %1, converted before it</translation>
    </message>
    <message>
        <source>%1 (a dry run: nothing was written)</source>
        <extracomment>%1 the summary line of the folder run</extracomment>
        <translation>%1 (a dry run: nothing was written)</translation>
    </message>
    <message>
        <source>--lang LANGUAGE (%1) shows the texts in that language whatever the locale
says; a locale without a translation gets English, the C locale the original
texts.
</source>
        <extracomment>%1 the languages there are (&quot;en or ja&quot;). Keep the line breaks.</extracomment>
        <translation>--lang LANGUAGE (%1) shows the texts in that language whatever the locale
says; a locale without a translation gets English, the C locale the original
texts.
</translation>
    </message>
    <message>
        <source>%1: not converted: %2</source>
        <extracomment>%1 the source file, %2 the reason</extracomment>
        <translation>%1: not converted: %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 why a sheet was not converted, %2 the likely fix</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>that is the size of a character sheet: convert it with %1</source>
        <extracomment>%1 the program that converts character sheets</extracomment>
        <translation>that is the size of a character sheet: convert it with %1</translation>
    </message>
    <message>
        <source>that is the size of a map chipset: convert it with %1</source>
        <extracomment>%1 the program that converts map chipsets</extracomment>
        <translation>that is the size of a map chipset: convert it with %1</translation>
    </message>
    <message>
        <source>extensions are matched exactly, in lower case: name it %1</source>
        <extracomment>%1 the file&apos;s name with its extension in lower case</extracomment>
        <translation>extensions are matched exactly, in lower case: name it %1</translation>
    </message>
    <message>
        <source>%1: file not found</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: file not found</translation>
    </message>
    <message>
        <source>%1: a folder, not a file; put --folder before it to convert every sheet in it</source>
        <extracomment>%1 the folder given as SOURCE_FILE</extracomment>
        <translation>%1: a folder, not a file; put --folder before it to convert every sheet in it</translation>
    </message>
    <message>
        <source>%1: a file, not a folder; leave out --folder to convert it alone</source>
        <extracomment>%1 the file given as SOURCE_FOLDER</extracomment>
        <translation>%1: a file, not a folder; leave out --folder to convert it alone</translation>
    </message>
    <message>
        <source>%1: folder not found</source>
        <extracomment>%1 the folder</extracomment>
        <translation>%1: folder not found</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 the path given as a folder</extracomment>
        <translation>%1: not a folder</translation>
    </message>
    <message>
        <source>%1: an output would replace this source file; give another TARGET_FOLDER</source>
        <extracomment>%1 the source file</extracomment>
        <translation>%1: an output would replace this source file; give another TARGET_FOLDER</translation>
    </message>
    <message>
        <source>%1: %2 entry: %3 converted, %4 passed over, %6 failed, %5</source>
        <extracomment>%1 the program&apos;s name, %2 the number of entries (1), %3 converted, %4 passed over, %6 failed, %5 how it ended</extracomment>
        <translation>%1: %2 entry: %3 converted, %4 passed over, %6 failed, %5</translation>
    </message>
    <message>
        <source>%1: %2 entries: %3 converted, %4 passed over, %6 failed, %5</source>
        <extracomment>%1 the program&apos;s name, %2 the number of entries, %3 converted, %4 passed over, %6 failed, %5 how it ended</extracomment>
        <translation>%1: %2 entries: %3 converted, %4 passed over, %6 failed, %5</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2</source>
        <extracomment>%1 the program&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>%1: cannot write to standard output: %2</translation>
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
        <translation>Usage:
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
</translation>
    </message>
    <message>
        <source>in %1, palette entry %2 of the template would be transparent and opaque at once</source>
        <extracomment>%1 the output file, %2 the template&apos;s palette entry (a number)</extracomment>
        <translation>in %1, palette entry %2 of the template would be transparent and opaque at once</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>cannot open %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file (a folder)</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read %1: not a regular file (a folder)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file (a FIFO)</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read %1: not a regular file (a FIFO)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file (a socket)</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read %1: not a regular file (a socket)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file (a device)</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read %1: not a regular file (a device)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file (not a plain file)</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read %1: not a regular file (not a plain file)</translation>
    </message>
    <message>
        <source>cannot read %1: the file is too large for an image (%2 bytes, at most %3)</source>
        <extracomment>%1 the file, %2 its size, %3 the largest size</extracomment>
        <translation>cannot read %1: the file is too large for an image (%2 bytes, at most %3)</translation>
    </message>
    <message>
        <source>cannot read %1: not enough memory</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read %1: not enough memory</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: the file does not begin with &quot;BM&quot;</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read Windows bitmap %1: the file does not begin with &quot;BM&quot;</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: file header cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read Windows bitmap %1: file header cut short</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: bitmap header cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read Windows bitmap %1: bitmap header cut short</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: unsupported bitmap header size %2</source>
        <extracomment>%1 the file, %2 the header size in bytes</extracomment>
        <translation>cannot read Windows bitmap %1: unsupported bitmap header size %2</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: unsupported 16-bit colour masks (only 5-5-5 and 5-6-5 are read)</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read Windows bitmap %1: unsupported 16-bit colour masks (only 5-5-5 and 5-6-5 are read)</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: unsupported 32-bit colour masks (only 8-8-8 in the usual order is read)</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read Windows bitmap %1: unsupported 32-bit colour masks (only 8-8-8 in the usual order is read)</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: unsupported bit depth %2</source>
        <extracomment>%1 the file, %2 the bits per pixel</extracomment>
        <translation>cannot read Windows bitmap %1: unsupported bit depth %2</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: invalid size %2 x %3</source>
        <extracomment>%1 the file, %2 x %3 the size</extracomment>
        <translation>cannot read Windows bitmap %1: invalid size %2 x %3</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: %2 compression needs %3 bits per pixel, the file has %4</source>
        <extracomment>%1 the file, %2 RLE8 or RLE4, %3 the bits per pixel needed, %4 those found</extracomment>
        <translation>cannot read Windows bitmap %1: %2 compression needs %3 bits per pixel, the file has %4</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: colour masks with %2 bits per pixel</source>
        <extracomment>%1 the file, %2 the bits per pixel</extracomment>
        <translation>cannot read Windows bitmap %1: colour masks with %2 bits per pixel</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: colour masks cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read Windows bitmap %1: colour masks cut short</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: unsupported compression %2</source>
        <extracomment>%1 the file, %2 the compression number</extracomment>
        <translation>cannot read Windows bitmap %1: unsupported compression %2</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: colour table cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read Windows bitmap %1: colour table cut short</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: pixel data offset %2 points into the headers</source>
        <extracomment>%1 the file, %2 the offset in bytes</extracomment>
        <translation>cannot read Windows bitmap %1: pixel data offset %2 points into the headers</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: pixel data offset %2 lies beyond the end of the file</source>
        <extracomment>%1 the file, %2 the offset in bytes</extracomment>
        <translation>cannot read Windows bitmap %1: pixel data offset %2 lies beyond the end of the file</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: size %2 x %3 exceeds the limit of %4 pixels a side</source>
        <extracomment>%1 the file, %2 x %3 the size, %4 the largest side</extracomment>
        <translation>cannot read Windows bitmap %1: size %2 x %3 exceeds the limit of %4 pixels a side</translation>
    </message>
    <message>
        <source>cannot read Windows bitmap %1: pixel data cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read Windows bitmap %1: pixel data cut short</translation>
    </message>
    <message>
        <source>%1: not a PNG file (no PNG signature)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: not a PNG file (no PNG signature)</translation>
    </message>
    <message>
        <source>%1: PNG image data is damaged or ends early (chunk longer than the file)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: PNG image data is damaged or ends early (chunk longer than the file)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file (%2)</source>
        <extracomment>%1 the file, %2 the PNG library&apos;s reason</extracomment>
        <translation>%1: damaged PNG file (%2)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file (file ends early)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: damaged PNG file (file ends early)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file (invalid header: %2)</source>
        <extracomment>%1 the file, %2 the PNG library&apos;s reason</extracomment>
        <translation>%1: damaged PNG file (invalid header: %2)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file (no image data)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: damaged PNG file (no image data)</translation>
    </message>
    <message>
        <source>%1: PNG image data is damaged or ends early (%2)</source>
        <extracomment>%1 the file, %2 the PNG library&apos;s reason</extracomment>
        <translation>%1: PNG image data is damaged or ends early (%2)</translation>
    </message>
    <message>
        <source>%1: PNG image data is damaged or ends early (file ends early)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: PNG image data is damaged or ends early (file ends early)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file after the image data (%2)</source>
        <extracomment>%1 the file, %2 the PNG library&apos;s reason</extracomment>
        <translation>%1: damaged PNG file after the image data (%2)</translation>
    </message>
    <message>
        <source>%1: damaged PNG file after the image data (file ends early)</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: damaged PNG file after the image data (file ends early)</translation>
    </message>
    <message>
        <source>%1: size %2 x %3 exceeds the limit of %4 pixels a side</source>
        <extracomment>%1 the file, %2 x %3 the size, %4 the largest side</extracomment>
        <translation>%1: size %2 x %3 exceeds the limit of %4 pixels a side</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the file does not begin with &quot;XYZ1&quot;</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read XYZ picture %1: the file does not begin with &quot;XYZ1&quot;</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: header cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read XYZ picture %1: header cut short</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: invalid size %2 x %3</source>
        <extracomment>%1 the file, %2 x %3 the size</extracomment>
        <translation>cannot read XYZ picture %1: invalid size %2 x %3</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: size %2 x %3 exceeds the limit of %4 pixels a side</source>
        <extracomment>%1 the file, %2 x %3 the size, %4 the largest side</extracomment>
        <translation>cannot read XYZ picture %1: size %2 x %3 exceeds the limit of %4 pixels a side</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the decompressor could not be set up</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read XYZ picture %1: the decompressor could not be set up</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the compressed picture data is cut short</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read XYZ picture %1: the compressed picture data is cut short</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the compressed picture data is damaged (it asks for a preset dictionary)</source>
        <extracomment>%1 the file</extracomment>
        <translation>cannot read XYZ picture %1: the compressed picture data is damaged (it asks for a preset dictionary)</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the compressed picture data is damaged (%2)</source>
        <extracomment>%1 the file, %2 the decompressor&apos;s reason</extracomment>
        <translation>cannot read XYZ picture %1: the compressed picture data is damaged (%2)</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the picture data inflates to more than the %2 bytes expected</source>
        <extracomment>%1 the file, %2 the number of bytes expected</extracomment>
        <translation>cannot read XYZ picture %1: the picture data inflates to more than the %2 bytes expected</translation>
    </message>
    <message>
        <source>cannot read XYZ picture %1: the picture data inflates to %2 bytes instead of %3</source>
        <extracomment>%1 the file, %2 the number of bytes found, %3 those expected</extracomment>
        <translation>cannot read XYZ picture %1: the picture data inflates to %2 bytes instead of %3</translation>
    </message>
    <message>
        <source>%1: cannot write PNG: the image holds more colours than its pixel format allows</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: cannot write PNG: the image holds more colours than its pixel format allows</translation>
    </message>
    <message>
        <source>%1: cannot write an empty image as PNG</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: cannot write an empty image as PNG</translation>
    </message>
    <message>
        <source>%1: cannot create the file (%2)</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1: cannot create the file (%2)</translation>
    </message>
    <message>
        <source>%1: cannot write the file (%2)</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1: cannot write the file (%2)</translation>
    </message>
    <message>
        <source>%1: cannot replace the file (%2)</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1: cannot replace the file (%2)</translation>
    </message>
    <message>
        <source>%1: cannot write the file: the path names a folder</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: cannot write the file: the path names a folder</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: it is read-only</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: cannot replace the file: it is read-only</translation>
    </message>
    <message>
        <source>%1: cannot create the file: no target folder given</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: cannot create the file: no target folder given</translation>
    </message>
    <message>
        <source>no template moto.bmp found; looked for %1</source>
        <extracomment>%1 every place looked at, separated by commas</extracomment>
        <translation>no template moto.bmp found; looked for %1</translation>
    </message>
    <message>
        <source>%1: cannot write PNG: palette entry %2 would be transparent, but opaque pixels use it too</source>
        <extracomment>%1 the file, %2 the palette entry (a number)</extracomment>
        <translation>%1: cannot write PNG: palette entry %2 would be transparent, but opaque pixels use it too</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>PortableNetworkGraphic</source>
        <translation>PNG pictures</translation>
    </message>
    <message>
        <source>Windowsﾋﾞｯﾄﾏｯﾌﾟ</source>
        <translation>Windows bitmaps</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ pictures</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>ﾌｧｲﾙがありません</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞがありません</source>
        <translation>Folder not found.</translation>
    </message>
    <message>
        <source>不正なサイズです。</source>
        <translation>The image is the wrong size.</translation>
    </message>
    <message>
        <source>処理完了！</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>変換元ﾌｫﾙﾀﾞがありません</source>
        <translation>Source folder not found.</translation>
    </message>
    <message>
        <source>変換先ﾌｫﾙﾀﾞがありません</source>
        <translation>Target folder not found.</translation>
    </message>
    <message>
        <source>処理中...%1/%2</source>
        <extracomment>%1 the number of entries done, %2 the number of entries</extracomment>
        <translation>Converting... %1/%2</translation>
    </message>
    <message>
        <source>処理完了</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>bmpもしくはpng以外対応してません。</source>
        <extracomment>%1 the extensions read (&quot;.png, .bmp and .xyz&quot;); the original text names none, a translation may</extracomment>
        <translation>Only %1 files are read (extensions are matched exactly, in lower case).</translation>
    </message>
    <message>
        <source>変換元ﾌｧｲﾙを上書きするため変換しません: %1</source>
        <extracomment>%1 the source file</extracomment>
        <translation>Not converted, as it would overwrite the source file: %1</translation>
    </message>
    <message>
        <source>an unexpected error ended this action</source>
        <translation>an unexpected error ended this action</translation>
    </message>
    <message>
        <source>%1: an unexpected error ended the reading</source>
        <extracomment>%1 the file</extracomment>
        <translation>%1: an unexpected error ended the reading</translation>
    </message>
    <message>
        <source>an unexpected error ended the conversion</source>
        <translation>an unexpected error ended the conversion</translation>
    </message>
    <message>
        <source>%1: a picture without a palette has no palette entry 0 to take the key colour from; name the colour as RRGGBB (--transparent=RRGGBB)</source>
        <extracomment>%1 the source file</extracomment>
        <translation>%1: a picture without a palette has no palette entry 0 to take the key colour from; name the colour as RRGGBB (--transparent=RRGGBB)</translation>
    </message>
    <message>
        <source>%1: 先に変換した %2 の出力を上書きするため変換しません</source>
        <extracomment>%1 the entry passed over, %2 the earlier entry whose outputs it would replace</extracomment>
        <translation>%1 is not converted: its outputs would replace those of %2, converted before it</translation>
    </message>
    <message>
        <source>%1: palette entry %2 of the template, where the key colour %3 goes, would be transparent, but other pixels of the output use it too; use a 24-bit template, or one whose palette holds %3 in an entry that no other pixel uses</source>
        <extracomment>%1 the output file, %2 the template&apos;s palette entry (a number), %3 the key colour as RRGGBB</extracomment>
        <translation>%1: palette entry %2 of the template, where the key colour %3 goes, would be transparent, but other pixels of the output use it too; use a 24-bit template, or one whose palette holds %3 in an entry that no other pixel uses</translation>
    </message>
</context>
<context>
    <name>WindowSettings</name>
    <message>
        <source>settings file %1 is not a regular file</source>
        <extracomment>%1 the settings file</extracomment>
        <translation>settings file %1 is not a regular file</translation>
    </message>
    <message>
        <source>settings file %1 is larger than %2 bytes</source>
        <extracomment>%1 the settings file, %2 the largest size it may have</extracomment>
        <translation>settings file %1 is larger than %2 bytes</translation>
    </message>
    <message>
        <source>cannot read settings file %1: %2</source>
        <extracomment>%1 the settings file, %2 the system&apos;s reason</extracomment>
        <translation>cannot read settings file %1: %2</translation>
    </message>
    <message>
        <source>settings file %1 cannot be understood</source>
        <extracomment>%1 the settings file, which is there but not in the form QSettings reads</extracomment>
        <translation>settings file %1 cannot be understood</translation>
    </message>
    <message>
        <source>%1: %2; the window starts with its default settings and will not save them</source>
        <extracomment>A line on standard error as the window opens. %1 the program, %2 one of the texts above that say why its settings were not read</extracomment>
        <translation>%1: %2; the window starts with its default settings and will not save them</translation>
    </message>
</context>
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
        <extracomment>%1 the patterns of every format read (&quot;*.bmp, *.png, *.xyz&quot;)</extracomment>
        <translation>Supported pictures (%1)</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ(*.*)</source>
        <translation>All files (*)</translation>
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
    <message>
        <source>変換元のファイルを選ぶ</source>
        <translation>Choose the source file</translation>
    </message>
    <message>
        <source>変換元のフォルダを選ぶ</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>保存先のフォルダを選ぶ</source>
        <translation>Choose the target folder</translation>
    </message>
    <message>
        <source>状態: %1</source>
        <extracomment>%1 what the status line shows</extracomment>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 ピクセル)</source>
        <extracomment>%1 a file name, %2 and %3 its width and height in pixels</extracomment>
        <translation>%1 (%2 x %3 pixels)</translation>
    </message>
    <message>
        <source>%1(*%2)</source>
        <extracomment>%1 the format&apos;s name, %2 its extension (&quot;.bmp&quot;)</extracomment>
        <translation>%1 (*%2)</translation>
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
    <message>
        <source>%1のファイルではありません: %3</source>
        <extracomment>%1 the extensions read as the original names them (&quot;bmp・png・xyz&quot;), %2 the same as choices (&quot;.bmp, .png or .xyz&quot;), %3 the file&apos;s name</extracomment>
        <translation>Not a %2 file: %3</translation>
    </message>
    <message>
        <source>%1、透過あり</source>
        <translation>%1, transparent</translation>
    </message>
    <message>
        <source>透過色を透明にする(&amp;T)</source>
        <translation>&amp;Transparent key colour</translation>
    </message>
    <message>
        <source>変換元で透過色のピクセルから写したピクセルを、書き出す画像で透明にします</source>
        <translation>Makes every output pixel copied from a pixel of the key colour transparent</translation>
    </message>
    <message>
        <source>パレット0番</source>
        <translation>palette 0</translation>
    </message>
    <message>
        <source>透過色: 空欄ならパレットのある変換元のパレット 0 番、RRGGBB (16 進数 6 桁) ならその色</source>
        <translation>Key colour: empty for palette entry 0 of a source with a palette; RRGGBB (six hexadecimal digits) for that colour</translation>
    </message>
    <message>
        <source>透過色は RRGGBB (16 進数 6 桁) で指定してください: %1</source>
        <translation>Give the key colour as RRGGBB (six hexadecimal digits): %1</translation>
    </message>
    <message>
        <source>%1 個のうち %2 個を変換し %3 個を飛ばしたあと、エラーで止まります (残り %4 個)</source>
        <extracomment>%1 the entries of the folder, %2 those converted, %3 those passed over, %4 those left</extracomment>
        <translation>%1 entries: %2 would be converted and %3 passed over, then an error would stop the run (%4 left)</translation>
    </message>
    <message>
        <source>%1 個のうち %2 個を変換し %3 個を飛ばします (変換開始を押すまで何も書き出しません)</source>
        <extracomment>%1 the entries of the folder, %2 those converted, %3 those passed over</extracomment>
        <translation>%1 entries: %2 would be converted, %3 passed over (nothing is written until you press Start)</translation>
    </message>
    <message>
        <source>変換元のフォルダを選ぶと、変換の予定をここに表示します</source>
        <translation>Choose a source folder to see here what its run would do</translation>
    </message>
    <message>
        <source>変換の予定を作成中: %1</source>
        <translation>Working out the run for %1</translation>
    </message>
    <message>
        <source>ここで変換が止まります: %1</source>
        <translation>The run would stop here: %1</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>bmp・png・xyzのファイルではありません</source>
        <translation>not a .bmp, .png or .xyz file</translation>
    </message>
    <message>
        <source>変換の予定</source>
        <translation>What the run would do</translation>
    </message>
    <message>
        <source>透過色 (RRGGBB)</source>
        <translation>Key colour (RRGGBB)</translation>
    </message>
</context>
</TS>
