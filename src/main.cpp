/*
 * Runs the game program and returns its result as the exit code.
 */
#include "frontend/Launch.h"

int main(int argc, char** argv)
{
    return engine::RunProgram(Zelk::GameProgram(), argc, argv);
}
