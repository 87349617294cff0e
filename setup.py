"""Builds the Python module `decreal` with the project's CMake build.

    python3 -m pip install --no-build-isolation .

configures this source tree with DECREAL_PYTHON=ON for the interpreter that
runs pip, builds the one target `decreal_python`, and installs it as the
package decreal: the extension is the package's __init__ (decreal/__init__
.cpython-*.so, which Python imports as a package), beside its type stubs
(__init__.pyi, cr.pyi for decreal.cr) and py.typed, so that mypy and editors
find the types. Nothing is fetched: CMake, a C++17 compiler, pybind11 and
setuptools come from the system.
"""
import os
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = os.path.dirname(os.path.abspath(__file__))


def project_version():
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(decreal VERSION ([0-9.]+)", f.read()).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build_dir = os.path.abspath(os.path.join(self.build_temp, "cmake"))
        os.makedirs(build_dir, exist_ok=True)
        subprocess.check_call([
            "cmake", "-S", ROOT, "-B", build_dir,
            "-DCMAKE_BUILD_TYPE=Release",
            "-DDECREAL_PYTHON=ON",
            "-DDECREAL_BUILD_TESTS=OFF",
            "-DDECREAL_BUILD_DEMO=OFF",
            "-DDECREAL_INSTALL=OFF",
            "-DBUILD_SHARED_LIBS=OFF",
            "-DPython_EXECUTABLE=" + sys.executable,
        ])
        subprocess.check_call(["cmake", "--build", build_dir, "--target", "decreal_python",
                               "--parallel", str(os.cpu_count() or 2)])
        built = os.path.join(build_dir, "python", self.get_ext_filename("decreal"))
        target = self.get_ext_fullpath(ext.name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(built, target)
        package = os.path.dirname(target)
        shutil.copyfile(os.path.join(ROOT, "python", "decreal.pyi"), os.path.join(package, "__init__.pyi"))
        shutil.copyfile(os.path.join(ROOT, "python", "cr.pyi"), os.path.join(package, "cr.pyi"))
        with open(os.path.join(package, "py.typed"), "w", encoding="ascii"):
            pass


setup(
    version=project_version(),
    packages=[],
    py_modules=[],
    # The package's __init__: Python loads it with PyInit_decreal, the
    # package's name.
    ext_modules=[Extension("decreal.__init__", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
