#pragma once
// The onet executable: reads the command line, then runs the game in a window
// or headless.
namespace onet {
int RunApp(int argc, char** argv);
}
