#include <iostream>
#include <string>
#include <vector>

#include "Calculator.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    cinematica::Calculator calculator(std::cin, std::cout, std::cerr);
    return calculator.run(args);
}
