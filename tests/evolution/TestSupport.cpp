// Selection lists, archives of the ordinary face and what the breeding tests know of bred children.
#include "TestSupport.h"

// Entries go in unchecked, duplicates included, so the caller must pass no more than the list's
// arrays hold.
SelectionList SelectionOf(const std::vector<RecordAddress>& entries) {
  SelectionList list;
  for (RecordAddress a : entries) {
    list.generation[list.count] = a.generation;
    list.position[list.count] = a.position;
    ++list.count;
  }
  return list;
}

std::unique_ptr<GenerationArchive> MakeOrdinaryArchive() {
  auto archive = std::make_unique<GenerationArchive>();
  // Both pages get the same 24 faces: position 30 holds the same face as position 6.
  for (int p = 0; p < kPopulationSize; ++p) archive->At(0, p) = OrdinaryFace(p % kPageSize);
  return archive;
}

// The kamiyouso block is left alone. A tag of 1000 turns the point (3, 4) into (1003, 1004).
void Tag(Individual& record, double tag, int flag) {
  for (Point& q : record.face.relative) q = {q.x + tag, q.y + tag};
  for (Point& q : record.hair.haegiwa.relative) q = {q.x + tag, q.y + tag};
  for (int& f : record.face.flags) f = flag;
  for (int& f : record.hair.haegiwa.flags) f = flag;
}

bool InFaceZeroList(int k) {
  static constexpr int kZero[] = {25,  26,  27,  39,  40,  41,  59,  60,  83,  84,  85,  86,  87,
                                  88,  89,  90,  97,  110, 111, 112, 113, 123, 124, 125, 126, 141,
                                  142, 143, 144, 145, 146, 155, 156, 157, 165, 175, 176, 177};
  for (int z : kZero) {
    if (z == k) return true;
  }
  return false;
}

// Points 17 to 23, 36 to 39 and above 48 are excluded; j must not be negative, as the first test
// has no lower bound.
bool InHaegiwaCopiedRange(int j) {
  return j <= 16 || (j >= 24 && j <= 35) || (j >= 40 && j <= 48);
}
