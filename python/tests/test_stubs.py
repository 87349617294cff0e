"""The type stubs decreal.pyi describe the module that is installed."""
import ast
import os
import pathlib
import subprocess
import sys

import pytest

import decreal

STUBS = pathlib.Path(__file__).resolve().parents[1] / "decreal.pyi"


def stub_names():
    tree = ast.parse(STUBS.read_text(encoding="utf-8"))
    top, members = set(), {}
    for node in tree.body:
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            top.add(node.name)
        elif isinstance(node, ast.AnnAssign):
            top.add(node.target.id)
        if isinstance(node, ast.ClassDef):
            members[node.name] = {n.name for n in node.body if isinstance(n, ast.FunctionDef)}
    return {n for n in top if not n.startswith("_")} | {"__version__"}, members


def test_stubs_name_every_public_name_and_no_other():
    top, members = stub_names()
    public = {n for n in dir(decreal) if not n.startswith("_")} | {"__version__"}
    assert top == public
    for cls in ("Real", "Complex"):
        actual = {n for n in dir(getattr(decreal, cls)) if not n.startswith("_") or n in members[cls]}
        assert {n for n in members[cls] if not n.startswith("_")} == {n for n in actual if not n.startswith("_")}
        assert members[cls] <= set(dir(getattr(decreal, cls))) | {"__init__"}


def test_mypy_strict_finds_the_installed_stubs(tmp_path):
    # The installed package (pip install .) is decreal/ with __init__.pyi,
    # cr.pyi and py.typed; a build tree on PYTHONPATH has the lone module.
    if pathlib.Path(decreal.__file__).name.split(".")[0] != "__init__":
        pytest.skip("decreal is not installed as a package here")
    pytest.importorskip("mypy")
    sample = pathlib.Path(__file__).with_name("typing_sample.py")
    env = {k: v for k, v in os.environ.items() if k != "MYPYPATH"}
    run = subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental", "--cache-dir", os.devnull,
                          str(sample)], cwd=tmp_path, env=env, capture_output=True, text=True)
    assert run.returncode == 0, run.stdout + run.stderr
    ran = subprocess.run([sys.executable, str(sample)], cwd=tmp_path, capture_output=True, text=True)
    assert ran.returncode == 0 and ran.stdout.startswith("1157.62 True"), ran.stdout + ran.stderr
