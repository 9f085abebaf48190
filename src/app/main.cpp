// The editor's entry point: the application object does the rest.
#include "app/App.h"

int main(int argc, char** argv)
{
    return App::run(argc, argv);
}
