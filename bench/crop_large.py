#!/usr/bin/python3
"""What a user would write instead of the pair tool for a large bitmap: Pillow opens the file and
cuts the page out of its top-left corner.

    crop_large.py PICTURE.bmp
"""
import sys

from PIL import Image

PAGE = (355, 265)

with Image.open(sys.argv[1]) as picture:
    picture.crop((0, 0) + PAGE).load()
