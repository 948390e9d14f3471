/*
 * Hands the command line to runTarselRegex and returns its result.
 */
#include "Application.h"

int main(int argc, char** argv)
{
    return runTarselRegex(argc, argv);
}
