#!/usr/bin/env bash
# Makes the voice-over of the parents' first-run questionnaire: its sixteen
# spoken lines and the word of each interest, under onboardingVO/ by the
# names the questionnaire asks for. Needs sox, libsox-fmt-mp3, lame and
# espeak-ng.
#
# Run: tools/sounds/onboarding.sh [--out DATA_DIR]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

V=onboardingVO
voice "$V/01_Welcome to coding school.mp3" "Welcome to coding school!"
voice "$V/02_We'd like to understand your Kid's learning level....mp3" \
  "We'd like to understand your kid's learning level with a few easy questions, in order to design a better learning experience for them."
voice "$V/03_It will only take few minutes.mp3" "It will only take a few minutes."
voice "$V/04_Let's begin2.mp3" "Let's begin!"
voice "$V/05_What are your child's interests.mp3" "What are your child's interests?"
voice "$V/06_Help us understand what your child likes.mp3" "Help us understand what your child likes!"
voice "$V/07_Does your child find creative ways to play with toys.mp3" \
  "Does your child find creative ways to play with toys?"
voice "$V/08_Does your child find it easy to concentrate on something for period of time.mp3" \
  "Does your child find it easy to concentrate on something for a period of time?"
voice "$V/09_Is your child curious.mp3" "Is your child curious?"
voice "$V/10_Does your child love a challenging puzzle....mp3" \
  "Does your child love a challenging puzzle, and keep at it until it is solved?"
voice "$V/11_Is your child a good observer.mp3" "Is your child a good observer?"
voice "$V/12_Which of the following things does your child need to improve.mp3" \
  "Which of the following things does your child need to improve?"
voice "$V/13_Analyzing your answers.mp3" "Analyzing your answers."
voice "$V/14_Curaring a personalized learning path for you....mp3" "Curating a personalized learning path for you."
voice "$V/15_TADA! Here is what your child can start with.mp3" "Ta da! Here is what your child can start with."
voice "$V/16_These games include your child's favorites .mp3" \
  "These games include your child's favorites, and also go perfectly with your child's learning level."

# The interests, one word each.
voice "$V/Monsters.mp3" "Monsters!"
voice "$V/Animals.mp3" "Animals!"
voice "$V/Vehicles.mp3" "Vehicles!"
voice "$V/Icecream.mp3" "Ice cream!"
voice "$V/Aliens.mp3" "Aliens!"
voice "$V/Coloring.mp3" "Coloring!"
voice "$V/Balloons.mp3" "Balloons!"
voice "$V/ZerivezEdoVere.mp3" "Drawing!"
