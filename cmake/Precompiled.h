// The headers nearly every source of the program reads, compiled once per
// build folder (CG_PCH): the standard library's, the XML reader's, the JSON
// library's and the runtime's most-read ones. Parsing them is most of an
// unoptimised compile. A source must still include what it uses, so that it
// builds the same with CG_PCH=OFF.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/MovieClip.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
