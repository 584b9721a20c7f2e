<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Players online - Morvanti Games</title></head>
<body>
<h1>Players online</h1>
<p>The lobby shows who is online.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
