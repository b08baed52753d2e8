#pragma once
// Where the programs find their template.

#include "codec/Template.h"

#include <string>
#include <vector>

namespace chipshift {

// What decides where the template is looked for, as plain values.
struct TemplateSearch {
    std::string given;             // --template FILE; empty when not given
    std::string executableFolder;  // the running executable's folder, ending in "/"
    std::string xdgConfigHome;     // $XDG_CONFIG_HOME; empty when unset
    std::string home;              // $HOME; empty when unset
};

// The places to look at, in order:
//   the file given with --template (alone: a given file that is missing is
//     an error, never a reason to use another);
//   moto.bmp beside the executable, so a copy of the programs in a folder of
//     their own keeps using its own;
//   the user's own, chipshift/moto.bmp in the configuration folder
//     ($XDG_CONFIG_HOME when it is an absolute path, else ~/.config);
//   the installed default, share/chipshift/moto.bmp beside the executable's
//     bin folder, so any install prefix works.
std::vector<std::string> templatePlaces(const TemplateSearch& search);

// The search of this process: its executable's folder and its environment.
TemplateSearch templateSearchHere(std::string given = {});

// The template of the running program: the given file, else the first of
// the places above that exists at each load.
Template programTemplate(std::string given = {});

// The folder of the running executable, ending in "/".
std::string executableFolder();

}  // namespace chipshift
