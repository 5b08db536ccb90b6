// The game's entry point: command line, then the headless runner.
#include <CLI/CLI.hpp>
#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Brindlecove: bass fishing"};
    bool headless = false;
    bool trace = false;
    app.add_flag("--headless", headless, "Run without a window");
    app.add_flag("--trace", trace, "Print one line per notable event");
    CLI11_PARSE(app, argc, argv);
    std::puts("brindlecove: nothing to play yet");
    return 0;
}
