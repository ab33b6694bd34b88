// The feedback survey's question file: a file the form accepts gives it at
// least two questions of one to six options each, and every question shows.
#include "FuzzWorld.h"
#include "screens/feedBack_Act.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::World& w = fuzz::world();
  screens::feedBack_Act survey(w.runtime.stage());
  if (!survey.readQuestions(fuzz::text(data, size))) return 0;
  if (survey.questionArr2.size() < 2 || survey.optNumArr2.size() != survey.questionArr2.size() ||
      survey.optTxtArr.size() != survey.questionArr2.size())
    __builtin_trap();
  for (int n : survey.optNumArr2)
    if (n < 1 || n > screens::feedBack_Act::ROWS) __builtin_trap();
  for (size_t i = 0; i < survey.questionArr2.size(); ++i) survey.showQuestion(static_cast<int>(i));
  return 0;
}
