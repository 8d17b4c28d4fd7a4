/*
 * Collects the features that can be entered and reads the process's peak memory from Linux's
 * /proc.
 */
#include "Benchmarks/Features.h"

#include "Game/core/function/QOR_FunctionManager.h"

#include <fstream>
#include <string>

namespace bench {

std::vector<FunctionType> features()
{
    std::vector<FunctionType> result;
    for (int type = int(FunctionType::Achievement); type >= int(FunctionType::Home); --type) {
        QOR_Function* controller = QOR_FunctionManager::getInstance()->getFunctionByType(FunctionType(type));
        if (controller && controller->getIsOpened())
            result.push_back(FunctionType(type));
    }
    return result;
}

double peakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    // Stops just past the label, so the next read is its figure in kB. Without the label the loop
    // runs to the end of the file and the result is 0.
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace bench
