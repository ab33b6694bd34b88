// The block interpreter as a plain step machine, and a run of it on the
// board model with the frame's waits.
#include "frames/programlist/ProgramRun.h"

namespace frames {

Interpreter::Interpreter(std::vector<Block> program, std::vector<int> function)
    : m_program(std::move(program)), m_function(std::move(function)) {}

RunStep Interpreter::next() {
  m_jumpedBack = false;
  if (m_inFunction) {
    if (m_fnIndex < static_cast<int>(m_function.size())) {
      const int slot = m_fnIndex++;
      return {RunStep::Kind::Block, m_function[static_cast<size_t>(slot)], true, slot};
    }
    m_inFunction = false;
    return {RunStep::Kind::FunctionEnd, kEmpty, true, -1};
  }
  if (m_index >= static_cast<int>(m_program.size())) return {RunStep::Kind::End, kEmpty, false, -1};
  const int slot = m_index;
  const Block& b = m_program[static_cast<size_t>(slot)];
  switch (b.code) {
    case kLoopStart:
      m_loopEndArr.push_back(m_index);
      m_cArr.push_back(b.counter + 1);
      ++m_index;
      return {RunStep::Kind::LoopMarker, kLoopStart, false, slot};
    case kLoopEnd:
      // A loop end without a running loop (never in a balanced strip) ends its own step.
      if (!m_cArr.empty() && --m_cArr.back() == 0) {
        m_cArr.pop_back();
        m_loopEndArr.pop_back();
      } else if (!m_loopEndArr.empty()) {
        m_index = m_loopEndArr.back();  // back to the loop start: its body runs next
        m_jumpedBack = true;
      }
      ++m_index;
      return {RunStep::Kind::LoopMarker, kLoopEnd, false, slot};
    case kCall:
      // No pause of its own: the function's first block starts at once.
      ++m_index;
      m_inFunction = true;
      m_fnIndex = 0;
      return next();
    default:
      ++m_index;
      return {RunStep::Kind::Block, b.code, false, slot};
  }
}

ModelRun runOnModel(const ProgramRules& rules, const ProgramLevel& level, const std::vector<Block>& program,
                    const std::vector<int>& function, const RunTimings& timings, double actionAnimMs, int stepLimit) {
  return runFrom(rules, level, rules.start(level), program, function, timings, actionAnimMs, stepLimit);
}

ModelRun runFrom(const ProgramRules& rules, const ProgramLevel& level, ProgramState from, const std::vector<Block>& program,
                 const std::vector<int>& function, const RunTimings& timings, double actionAnimMs, int stepLimit) {
  ModelRun run;
  run.end = std::move(from);
  Interpreter in(program, function);
  double t = 0;
  for (int n = 0;; ++n) {
    if (n >= stepLimit) {
      run.cut = true;
      break;
    }
    // What the start of the step does comes first (the end of the program too).
    if (auto before = rules.beforeStep(run.end, level)) {
      if (before->kind == BlockOutcome::Kind::Lost) {
        run.lost = true;
        run.endAt = t;
        return run;
      }
      t += actionAnimMs;
      continue;
    }
    const RunStep s = in.next();
    if (s.kind == RunStep::Kind::End) break;
    ModelRun::Entry e{s, t, std::nullopt};
    if (s.kind == RunStep::Kind::LoopMarker) {
      t += timings.loopWait(s.code, in.jumpedBack());
    } else if (s.kind == RunStep::Kind::FunctionEnd) {
      t += timings.functionReturnMs;
    } else {
      const BlockOutcome o = rules.step(run.end, level, s.code);
      e.outcome = o;
      switch (o.kind) {
        case BlockOutcome::Kind::Moved: t += timings.moveSpeed * 1000 + timings.afterMoveMs; break;
        case BlockOutcome::Kind::Blocked: t += timings.blockedMs; break;
        case BlockOutcome::Kind::Took: t += actionAnimMs + timings.afterActionMs; break;
        case BlockOutcome::Kind::Nothing: t += timings.afterActionMs; break;
        case BlockOutcome::Kind::Lost: break;
      }
      if (o.endsRun && o.kind != BlockOutcome::Kind::Lost) {
        run.entries.push_back(std::move(e));
        run.stopped = true;
        break;
      }
      if (o.kind == BlockOutcome::Kind::Lost) {
        run.entries.push_back(std::move(e));
        run.lost = true;
        run.endAt = t;
        return run;
      }
    }
    run.entries.push_back(std::move(e));
  }
  run.endAt = t;
  run.won = !run.cut && rules.won(run.end, level);
  return run;
}

}  // namespace frames
