#include "platform/Runtime.h"
int main() { return 0; }
