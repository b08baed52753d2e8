#include "shell/BatchPlan.h"

#include "codec/ReadingStop.h"
#include "image/Image.h"
#include "shell/BatchDecisions.h"
#include "shell/BatchRun.h"
#include "shell/FileSystem.h"
#include "shell/KeyTransparency.h"

#include <exception>
#include <optional>

namespace chipshift {

namespace {

// Whether the plan goes on, as the run would: past the entry with
// keepGoing, else ending there.
bool entryFails(BatchPlan& plan, const std::string& entry, Report error, bool keepGoing) {
    if (keepGoing) {
        plan.failed.push_back({std::move(error), plan.passedOver.size()});
        ++plan.summary.failed;
        return true;
    }
    plan.summary.ending = BatchSummary::Ending::Error;
    plan.failedEntry = entry;
    plan.error = std::move(error);
    return false;
}

}  // namespace

BatchPlan planBatch(const Program& program, const Template& templ, const std::string& sourceFolder,
                    const std::string& targetFolder, const std::function<bool()>& stale, const PlanOptions& options) {
    BatchPlan plan;
    if (!isExistingFolder(sourceFolder)) {
        plan.status = BatchPlan::Status::NoSourceFolder;
        return plan;
    }
    if (!isExistingFolder(targetFolder)) {
        plan.status = BatchPlan::Status::NoTargetFolder;
        return plan;
    }
    // The readers ask stale too, so a large file stops within a row once
    // the plan is not wanted.
    std::optional<ReadingStopScope> stopWhenStale;
    if (stale) stopWhenStale.emplace(stale);
    const std::vector<std::string> list = listSources(sourceFolder);
    BatchDecisions decisions(program, list);
    plan.summary.entries = list.size();
    bool templateChecked = false;
    for (const std::string& entry : list) {
        if (stale && stale()) {
            plan.status = BatchPlan::Status::Cancelled;
            return plan;
        }
        try {
            Image source;
            const EntryDecision decision = decisions.decide(source, entry, [&] { return targetFolder; });
            if (decision.kind == EntryDecision::Kind::NoTargetFolder) {
                plan.summary.ending = BatchSummary::Ending::NoTargetFolder;
                return plan;
            }
            if (decision.kind == EntryDecision::Kind::PassOver) {
                plan.passedOver.push_back(decision.passedOver);
                ++plan.summary.passedOver;
                continue;
            }
            // A key colour that a sheet's outputs cannot make transparent
            // passes it over (the check loads the template, as the run does).
            if (const std::optional<KeyRefusal> refusal = prepareKeyPixels(program, templ, source, options.run)) {
                plan.passedOver.push_back(passedOverFor(*refusal, entry));
                ++plan.summary.passedOver;
                continue;
            }
            // The run's first conversion would load the template: one that
            // cannot be loaded ends the run there (or, going on, fails every
            // entry it would convert).
            if (!templateChecked) {
                source = Image();
                Image image;
                templ.loadInto(image);
                templateChecked = true;
            }
            decisions.converted(targetFolder, entry);
            ++plan.summary.converted;
        } catch (const ReadingStopped&) {
            plan.status = BatchPlan::Status::Cancelled;
            return plan;
        } catch (const std::exception& e) {
            if (!entryFails(plan, entry, reportOf(e), options.keepGoing)) return plan;
        } catch (...) {
            if (!entryFails(plan, entry, {Phrase::UnexpectedReadingError, {entry}}, options.keepGoing)) return plan;
        }
    }
    return plan;
}

}  // namespace chipshift
