#include "Application.h"

int main(int argc, char** argv)
{
    return RunTarselRegex(argc, argv);
}
