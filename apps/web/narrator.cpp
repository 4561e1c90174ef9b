/*
 * Puts the game's state and screen texts into short sentences and remembers what was last said, so
 * that repeated looks at an unchanged game stay silent. A look first compares the screen's texts,
 * then, if the game waits for a turn's key, builds the sentence about the dog and the nearest
 * unlit torch. Positions are pixel differences from the skeleton, worded as steps.
 */
#include "apps/web/narrator.h"

#include <cstdlib>

#include "platform/cp437.h"

namespace narrator {
namespace {

constexpr int kStep = 20;  // pixels the skeleton moves a key press

// The main program places the torches after the intro.
bool GameSetUp(const GameState& state) { return state.torches[0].x != 0; }

struct Words {
  const char* dog;
  const char* torch;
  const char* here;
  const char* left;
  const char* right;
  const char* up;
  const char* down;
  char decimalPoint;
};

constexpr Words kGerman = {"Hund", "Fackel", "hier", "links", "rechts", "hoch", "runter", ','};
constexpr Words kEnglish = {"Dog", "Torch", "here", "left", "right", "up", "down", '.'};

// Pixels as steps: the dog stands on multiples of 10, half a step.
std::string Steps(int pixels, const Words& words) {
  // Counted in half steps to stay in whole numbers: 30 pixels give 3 halves, said as "1,5" in
  // German and "1.5" in English.
  int halves = std::abs(pixels) * 2 / kStep;
  std::string text = std::to_string(halves / 2);
  if (halves % 2) text += std::string(1, words.decimalPoint) + "5";
  return text;
}

// "Hund: 2 links, 1 hoch." for a thing dx, dy pixels from the skeleton.
std::string Place(const char* name, int dx, int dy, const Words& words) {
  std::string text = std::string(name) + ": ";
  if (dx == 0 && dy == 0) return text + words.here + ".";
  // Negative dx is left and negative dy is up, as screen rows count downwards.
  if (dx != 0) text += Steps(dx, words) + " " + (dx < 0 ? words.left : words.right);
  if (dx != 0 && dy != 0) text += ", ";
  if (dy != 0) text += Steps(dy, words) + " " + (dy < 0 ? words.up : words.down);
  return text + ".";
}

// The lines as one text, in Unicode, without the spaces around each.
std::string Joined(std::string_view texts) {
  std::string joined;
  while (!texts.empty()) {
    size_t end = texts.find('\n');
    std::string line = pc::Cp437ToUtf8(texts.substr(0, end));
    // Cut off before the blank-line check below, whose `continue` would otherwise meet the same
    // line forever.
    texts.remove_prefix(end == std::string_view::npos ? texts.size() : end + 1);
    size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    size_t last = line.find_last_not_of(' ');
    if (!joined.empty()) joined += ' ';
    joined += line.substr(first, last - first + 1);
  }
  return joined;
}

}  // namespace

Waiting WaitingFor(const Glance& glance) {
  // Tested before waitingForKey, so the intro answers kEnter even while the program sleeps for
  // some other reason.
  if (!GameSetUp(glance.state)) return Waiting::kEnter;  // the intro: any key ends it
  if (!glance.waitingForKey) return Waiting::kNothing;
  return glance.readingLine ? Waiting::kEnter : Waiting::kTurn;
}

std::string TurnSentence(const GameState& state, Language language) {
  const Words& words = language == Language::kGerman ? kGerman : kEnglish;
  std::string sentence = Place(words.dog, state.dogX - state.skelX, state.dogY - state.skelY, words);
  const Torch* nearest = nullptr;
  int nearestSteps = 0;
  for (const Torch& torch : state.torches) {
    if (torch.lit) continue;
    // A distance in pixels along both axes, not in steps: 40 to the left and 20 up make 60. It
    // serves only for comparing torches.
    int steps = std::abs(torch.x - state.skelX) + std::abs(torch.y - state.skelY);
    // The strict comparison leaves a tie with the torch that comes first in the array. With every
    // torch lit, nearest stays null and the sentence names the dog alone.
    if (!nearest || steps < nearestSteps) {
      nearest = &torch;
      nearestSteps = steps;
    }
  }
  if (nearest) {
    sentence += ' ';
    sentence += Place(words.torch, nearest->x - state.skelX, nearest->y - state.skelY, words);
  }
  return sentence;
}

std::vector<Saying> Narrator::Look(const Glance& glance, Language language) {
  std::vector<Saying> sayings;
  if (glance.texts != saidTexts_) {
    // Copied, because the glance holds only a view. It is updated even if the new text is blank,
    // so a text that vanishes and returns is said again.
    saidTexts_ = std::string(glance.texts);
    std::string text = Joined(glance.texts);
    if (!text.empty()) sayings.push_back({Saying::Kind::kScreen, text});
  }
  if (WaitingFor(glance) == Waiting::kTurn) {
    std::string sentence = TurnSentence(glance.state, language);
    // A turn that leaves the wording the same adds nothing, and neither does a second look during
    // the same wait.
    if (sentence != saidTurn_) {
      saidTurn_ = sentence;
      sayings.push_back({Saying::Kind::kTurn, sentence});
    }
  }
  return sayings;
}

}  // namespace narrator
