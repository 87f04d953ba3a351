// Every generation of one run: 100 x 48 face records, generation 0 loaded from the data files.
#pragma once

#include "BreedingMode.h"
#include "FaceChecker.h"
#include "FaceJudge.h"
#include "GuidedState.h"
#include "Individual.h"
#include "Message.h"
#include "RecordLineage.h"
#include "SelectionList.h"

enum class BreedResult {
  kBred,             // generation counter + 1 written, counter raised
  kGenerationLimit,  // breeding from the last generation: refused after the error message
  kRefused,          // an empty list or an entry naming no existing record: nothing done
};

// The two generation-limit messages are MessageId::kGenerationLimit, which the caller shows with
// the caption "error" and then ends the process with -1, and MessageId::kLastGeneration, shown
// with an empty caption.

class GenerationArchive {
 public:
  // Reserves room for the 4800 records once (tens of megabytes of address space) without
  // touching it: a generation's records are made, with default values and the archive's
  // colours, the first time the generation is reached, so a run holds in memory only the
  // generations it has. Generation 0 is made here, empty until LoadGenerationZero fills it.
  GenerationArchive();
  ~GenerationArchive();
  GenerationArchive(const GenerationArchive&) = delete;
  GenerationArchive& operator=(const GenerationArchive&) = delete;

  // Fills generation 0 from dataDir/facedata1..24 and sets the counter to 0. Returns no
  // message, or the loader's; the caller shows it and ends the process with -1.
  Message LoadGenerationZero(const char* dataDir = "Data");

  int GenerationCounter() const { return generationCounter_; }
  Individual& At(int g, int p) {
    if (g >= made_) MakeGenerationsUpTo(g);
    return records_[g * kPopulationSize + p];
  }
  const Individual& At(int g, int p) const {
    if (g >= made_) MakeGenerationsUpTo(g);
    return records_[g * kPopulationSize + p];
  }
  Individual& At(RecordAddress a) { return At(a.generation, a.position); }
  const Individual& At(RecordAddress a) const { return At(a.generation, a.position); }
  // True when (g, p) names a record of an existing generation.
  bool Exists(int g, int p) const {
    return g >= 0 && g <= generationCounter_ && p >= 0 && p < kPopulationSize;
  }

  // How record (g, p) was made; a starting face for generation 0 and for records not bred.
  const RecordLineage& Lineage(int g, int p) const { return lineage_[g * kPopulationSize + p]; }
  const RecordLineage& Lineage(RecordAddress a) const { return Lineage(a.generation, a.position); }
  // The same, for the feature locks to note what they replaced after the breeding step.
  RecordLineage& LineageToNote(int g, int p) { return lineage_[g * kPopulationSize + p]; }

  // A hint that generations 0..g are about to be made all at once (a saved run being opened):
  // where the system allows it, their room is then backed by large pages, which are many times
  // cheaper to bring in than small ones. Changes nothing that can be read.
  void ExpectGenerations(int g);

  // Points every record, made now or later, at the document's working colours.
  void SetColors(const ColorSet* colors);
  // Generations whose records exist in memory (0..MadeGenerations()-1).
  int MadeGenerations() const { return made_; }

  // Breeds generation counter + 1 from the list and raises the counter. From generation 98 the
  // notice is shown first (and breeding goes on); from generation 99 the error is shown and
  // kGenerationLimit returned. Either function may be empty.
  BreedResult BreedNextGeneration(const SelectionList& list, const MessageFn& showError,
                                  const MessageFn& showNotice);

  // "Keep faces natural": with a checker, a bred child that the checker finds broken is bred
  // again (see Breeder::GuardChildren); null (the default) breeds exactly as without a guard.
  // The checker is not owned.
  // Setting a checker also starts the helpers that share its checks (once per process), so
  // that breeding itself allocates nothing.
  void SetBreedingGuard(FaceChecker* checker);
  bool BreedingGuarded() const { return guard_ != nullptr && judge_ == nullptr; }

  // Guided breeding: with a judge, every step breeds guided (see GuidedBreeding.h) and the
  // guard is not used; null goes back to the plain operators (with the guard, if set). The
  // judge is not owned.
  void SetGuidedBreeding(FaceJudge* judge);
  BreedingMode Mode() const {
    if (judge_ != nullptr) return BreedingMode::kGuided;
    return guard_ != nullptr ? BreedingMode::kNatural : BreedingMode::kClassic;
  }
  // Guided breeding's step size: adapted by each guided step, put back by Undo.
  const GuidedState& Guided() const { return guided_; }
  void SetGuided(const GuidedState& state) { guided_ = state; }

  // For tests and tools that set up an archive without the data files.
  void SetGenerationCounter(int g) { generationCounter_ = g; }

 private:
  // Makes the records of generations made_..g (placement, no allocation). Logically const: a
  // record not made yet reads as a default one.
  void MakeGenerationsUpTo(int g) const;

  Individual* records_ = nullptr;  // room for kMaxGenerations * kPopulationSize records
  mutable int made_ = 0;
  const ColorSet* colors_ = nullptr;
  int generationCounter_ = 0;
  FaceChecker* guard_ = nullptr;
  FaceJudge* judge_ = nullptr;
  GuidedState guided_;
  // Small, so kept whole from the start: 36 bytes a record.
  RecordLineage lineage_[kMaxGenerations * kPopulationSize]{};
};
