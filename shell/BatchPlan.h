#pragma once
// What a folder batch would do with a folder now, worked out without
// writing anything: every entry it would pass over and why, how many sheets
// it would convert, and where an error would end it. The entries are
// decided as the run decides them (shell/BatchDecisions.h), each sheet read
// as the run reads it, the target folder taken as it is now.

#include "codec/Template.h"
#include "shell/Program.h"
#include "shell/Report.h"
#include "shell/RunOptions.h"
#include "shell/UserInterface.h"

#include <functional>
#include <string>
#include <vector>

namespace chipshift {

// An entry whose conversion would fail in a run that goes on past it
// (--keep-going): what the run would report, and how many of the entries
// passed over come before it (the run tells both in the entries' order).
struct PlannedFailure {
    Report error = Report::asItIs({});
    std::size_t afterPassedOver = 0;
};

struct BatchPlan {
    enum class Status {
        Ready,           // the entries were worked through; summary says how the run would end
        NoSourceFolder,  // the run would refuse: "変換元ﾌｫﾙﾀﾞがありません"
        NoTargetFolder,  // the run would refuse: "変換先ﾌｫﾙﾀﾞがありません"
        Cancelled,       // made stale before it was done
    };
    Status status = Status::Ready;
    // Every entry the run would pass over, in the run's order.
    std::vector<PassedOverEntry> passedOver;
    // The counts and the ending the run would report (Completed, or Error
    // where a damaged file or an output name that does not fit would end it,
    // or NoTargetFolder where the folder went while the plan was made).
    BatchSummary summary;
    std::string failedEntry;            // Error: the entry that would end the run
    Report error = Report::asItIs({});  // Error: what would end it, as the run reports it
    // Going on past them: every entry that would fail, in the run's order (each
    // counted in summary.failed); the run goes on past them.
    std::vector<PlannedFailure> failed;
};

// How the planned run is asked to run.
struct PlanOptions {
    RunOptions run;          // its options (a key colour made transparent refuses some sheets)
    bool keepGoing = false;  // it goes on past an entry it cannot convert (--keep-going)
};

// The plan for the folder batch of sourceFolder into targetFolder. stale,
// when given, is asked before every entry; once it answers true the plan
// stops, Cancelled. Never throws for what a file or the template holds.
BatchPlan planBatch(const Program& program, const Template& templ, const std::string& sourceFolder,
                    const std::string& targetFolder, const std::function<bool()>& stale = {},
                    const PlanOptions& options = {});

}  // namespace chipshift
